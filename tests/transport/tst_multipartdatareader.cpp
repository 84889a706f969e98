/*
 * Checks the multipart form bodies that MultipartDataReader produces, byte for byte and for
 * several read sizes. Small helpers build items from memory or from files in a temporary
 * directory, create() turns a list of them into a reader, and the reader is drained and compared
 * with a body written out by hand. Other tests expect create() to return null for unusable header
 * texts or a missing file, and check how a reader copes when its file changes after it was built.
 */
#include "support/curlreaderdrain.h"
#include "transport/rest/multipartdatareader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Fixed, so that the expected bodies can be spelled out exactly.
const QByteArray Boundary("----------------AbCdEfGh01234567");

// Aborts the whole run if the file cannot be written in full, so no test goes on with a missing or
// short file. Existing content is replaced.
void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        qFatal("cannot write test file");
}

// The kind selects the part's Content-Type line. In the cases below 3 gives
// application/octet-stream, 6 gives image/png, 2 gives multipart/form-data and 5 gives no such
// line.
_MultipartItem dataPart(const QString &name, const QByteArray &data, int kind, const RESTfulAttributeList &attributes = {})
{
    _MultipartItem item;
    item.name = name;
    item.data = data;
    item.kind = kind;
    item.attributes = attributes;
    return item;
}

// Sets no data: the content comes from the file, and the file name in the header is the last part
// of the path. The file need not exist yet, as the missing-file test relies on.
_MultipartItem filePart(const QString &name, const QString &path, int kind = 3)
{
    _MultipartItem item;
    item.name = name;
    item.file = QFileInfo(path);
    item.kind = kind;
    return item;
}

} // namespace

class tst_MultipartDataReader : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir _dir;
    QString _blob; // holds a CR LF and a NUL, which must pass through as they are

    QString path(const QString &name) const { return _dir.filePath(name); }

    // Each case: its items and the exact body they must give.
    QList<_MultipartItem> caseItems(int id) const
    {
        // The ids must match those in layout_data(). Id 5 has no case of its own and takes the
        // default, the empty list.
        switch (id) {
        case 0:
            return {dataPart("config", "{\"a\":1}", 3, {{"filename", "config_data"}})};
        case 1:
            return {dataPart("slide_show_config", "[1]", 3, {{"filename", "slide_show_config_data"}}),
                    filePart("filedata", _blob)};
        case 2:
            return {dataPart("duration", "14", 5), dataPart("1.png_", "\x89PNG", 6, {{"filename", "logo.png_"}})};
        case 3:
            return {dataPart("nested", "x", 2)};
        case 4: {
            _MultipartItem noFileName = dataPart("x", "d", 3);
            // A path ending in a slash has an empty fileName(), so the item counts as a data part
            // and "d" is sent.
            noFileName.file = QFileInfo(path(QString()) + u'/');
            return {noFileName};
        }
        default:
            return {};
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(_dir.isValid());
        _blob = path("a.bin");
        // The length is given explicitly because the text holds a NUL; without it the array would
        // end after "AB" and the line break, at 4 bytes instead of 6.
        writeFile(_blob, QByteArray("AB\r\n\0Z", 6));
    }

    void layout_data()
    {
        QTest::addColumn<int>("caseId");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("chunk");
        const QByteArray b = Boundary;
        // A CR LF belongs to the delimiter that follows a part, not to the part's content. The
        // first delimiter therefore has none in front, while the closing one has it even when the
        // list is empty.
        const struct { const char *what; int id; QByteArray body; } cases[] = {
            {"single config part", 0,
             "--" + b + "\r\nContent-Disposition: form-data; name=\"config\"; filename=\"config_data\"\r\n"
             "Content-Type: application/octet-stream\r\n\r\n{\"a\":1}\r\n--" + b + "--\r\n"},
            {"data part then file part", 1,
             "--" + b + "\r\nContent-Disposition: form-data; name=\"slide_show_config\"; filename=\"slide_show_config_data\"\r\n"
             "Content-Type: application/octet-stream\r\n\r\n[1]"
             "\r\n--" + b + "\r\nContent-Disposition: form-data; name=\"filedata\"; filename=\"a.bin\"\r\n"
             "Content-Type: application/octet-stream\r\n\r\n" + QByteArray("AB\r\n\0Z", 6) + "\r\n--" + b + "--\r\n"},
            {"kind 5 has no type line, kind 6 is png", 2,
             "--" + b + "\r\nContent-Disposition: form-data; name=\"duration\"\r\n\r\n14"
             "\r\n--" + b + "\r\nContent-Disposition: form-data; name=\"1.png_\"; filename=\"logo.png_\"\r\n"
             "Content-Type: image/png\r\n\r\n\x89PNG\r\n--" + b + "--\r\n"},
            {"kind 2 has an empty boundary", 3,
             "--" + b + "\r\nContent-Disposition: form-data; name=\"nested\"\r\n"
             "Content-Type: multipart/form-data; boundary=\r\n\r\nx\r\n--" + b + "--\r\n"},
            {"file without a file name is a data part", 4,
             "--" + b + "\r\nContent-Disposition: form-data; name=\"x\"\r\n"
             "Content-Type: application/octet-stream\r\n\r\nd\r\n--" + b + "--\r\n"},
            {"empty list is the closing delimiter only", 5, "\r\n--" + b + "--\r\n"},
        };
        for (const auto &c : cases) {
            // Reads of 1 byte stop at every seam between headers, content and delimiters, reads of
            // 7 run across them, and 1024 is longer than any of these bodies.
            for (int chunk : {1, 7, 1024})
                QTest::addRow("%s, reads of %d", c.what, chunk) << c.id << c.body << chunk;
        }
    }
    void layout()
    {
        QFETCH(int, caseId);
        QFETCH(QByteArray, body);
        QFETCH(int, chunk);
        const auto reader = MultipartDataReader::create(caseItems(caseId), Boundary);
        QVERIFY(reader);
        verifyWholeBody(*reader, body, chunk);
        QVERIFY(!QTest::currentTestFailed());
    }

    void refusedTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("attributeKey");
        QTest::addColumn<QString>("attributeValue");
        QTest::newRow("quote in a name") << "a\"b" << "" << "filename" << "v";
        QTest::newRow("CR LF in a name adds a header") << "a\r\nX-Evil: 1" << "" << "filename" << "v";
        // Rows with a file name create a real file of that name, so the file system must accept
        // line feeds and quotes in names.
        QTest::newRow("line feed in a file name on disk") << "filedata" << "bad\nname.bin" << "k" << "v";
        QTest::newRow("quote in a file name on disk") << "filedata" << "bad\"name.bin" << "k" << "v";
        // The NUL is appended as a QChar, since a string literal would end at it.
        QTest::newRow("NUL in an attribute value") << "config" << "" << "filename" << QString("a") + QChar(0);
        QTest::newRow("quote in an attribute key") << "config" << "" << "file\"name" << "v";
    }
    void refusedTexts()
    {
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        QFETCH(QString, attributeKey);
        QFETCH(QString, attributeValue);
        _MultipartItem item = dataPart(name, "data", 3, {{attributeKey, attributeValue}});
        if (!fileName.isEmpty()) {
            writeFile(path(fileName), "content");
            item.file = QFileInfo(path(fileName));
        }
        // Must be set before the call. It also makes the warning compulsory: the test fails if no
        // matching message appears.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("MultipartReader refused"));
        // The bad item comes second, behind a good one, so this shows that a single refused item
        // fails the whole build and is not just left out.
        QVERIFY(!MultipartDataReader::create({dataPart("ok", "1", 5), item}, Boundary));
    }

    // The missing file is noticed by create() itself, before any of the body is read.
    void unopenableFileFailsTheBuild()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("MultipartReader cannot open"));
        QVERIFY(!MultipartDataReader::create({dataPart("ok", "1", 5), filePart("filedata", path("missing.bin"))},
                                             Boundary));
    }

    void fileChangedAfterBuild()
    {
        const QString file = path("changing.bin");
        // Longer than the 1024-byte reads below, so the content takes several reads.
        writeFile(file, QByteArray(5000, 'x'));

        // A file that grew is sent at the size announced when the reader was built.
        {
            const auto reader = MultipartDataReader::create({filePart("filedata", file)}, Boundary);
            QVERIFY(reader);
            // The size is fixed here. After "more" is appended the file has 5004 bytes, but only
            // the announced 5000 may enter the body.
            const qint64 size = reader->size();
            QFile grow(file);
            QVERIFY(grow.open(QIODevice::Append));
            grow.write("more");
            grow.close();
            bool ok = false;
            QCOMPARE(drainReader(*reader, 1024, &ok).size(), size);
            QVERIFY(ok);
        }

        // A file that shrank fails the read instead of leaving the body short of its length.
        {
            // A new reader announces the grown file's 5004 bytes, which is then cut to 100 before
            // the first read.
            const auto reader = MultipartDataReader::create({filePart("filedata", file)}, Boundary);
            QVERIFY(reader);
            QVERIFY(QFile::resize(file, 100));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("content ended early"));
            // Starts as the opposite of the expected result, so drainReader has to set it for the
            // check to pass.
            bool ok = true;
            drainReader(*reader, 1024, &ok);
            QVERIFY(!ok);
            char byte = 0;
            // The failure lasts: a later read gives -1 again and not 0, which could be taken for a
            // normal end.
            QCOMPARE(reader->read(1, &byte), -1);
        }
    }

    void sizesBeyond32Bits()
    {
        const QString file = path("sparse.bin");
        // 3221225472 bytes, above the signed 32-bit limit of 2147483647. The first factor is a
        // qint64 so that the product is computed in 64 bits.
        const qint64 bigSize = qint64(3) * 1024 * 1024 * 1024;
        writeFile(file, QByteArray());
        if (!QFile::resize(file, bigSize))
            QSKIP("the file system cannot hold a sparse 3 GiB file");
        const auto reader = MultipartDataReader::create({filePart("filedata", file)}, Boundary);
        QVERIFY(reader);
        // Strictly larger, because headers and delimiters are added to the content. The body is
        // never read, so remaining() must still equal the full size.
        QVERIFY(reader->size() > bigSize);
        QCOMPARE(reader->remaining(), reader->size());
        QFile::remove(file);
    }
};

QTEST_GUILESS_MAIN(tst_MultipartDataReader)
#include "tst_multipartdatareader.moc"
