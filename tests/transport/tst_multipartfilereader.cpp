/*
 * Checks the multipart body that MultipartFileReader produces, byte for byte, and the inputs for
 * which create() yields nothing. Each layout() row writes its files into a temporary directory,
 * builds a reader with a fixed boundary and drains it in reads of a given size against the
 * expected bytes. failures() expects a logged warning and a null reader.
 */
#include "support/curlreaderdrain.h"
#include "transport/rest/multipartfilereader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray Boundary("----------------Zy98Xw76Vu54Ts32");

} // namespace

class tst_MultipartFileReader : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir _dir;

    QFileInfo makeFile(const QString &name, const QByteArray &data)
    {
        QFile file(_dir.filePath(name));
        // A short write counts as failure too; the destructor flushes and closes the file on
        // return.
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
            qFatal("cannot write test file");
        return QFileInfo(file.fileName());
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(_dir.isValid()); }

    void layout_data()
    {
        QTest::addColumn<int>("fileCount");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("chunk");
        const QByteArray b = Boundary;
        // The second file starts and ends with CR LF, so the reader must keep line breaks that
        // touch a delimiter.
        const QByteArray two = "\r\n--" + b + "\r\nContent-Disposition: form-data; name=\"config\"; filename=\"one.cfg\"\r\n"
                                              "Content-Type: application/octet-stream\r\n\r\nfirst file"
                               "\r\n--" + b + "\r\nContent-Disposition: form-data; name=\"config\"; filename=\"two.cfg\"\r\n"
                                              "Content-Type: application/octet-stream\r\n\r\n\r\nsecond\r\n"
                               "\r\n--" + b + "--\r\n";
        // Reads of 1 and 7 split delimiters and headers; 1024 exceeds either body.
        for (int chunk : {1, 7, 1024}) {
            QTest::addRow("two files, reads of %d", chunk) << 2 << two << chunk;
            QTest::addRow("no files, reads of %d", chunk) << 0 << QByteArray("\r\n--" + b + "--\r\n") << chunk;
        }
    }
    void layout()
    {
        QFETCH(int, fileCount);
        QFETCH(QByteArray, body);
        QFETCH(int, chunk);
        QList<QFileInfo> files;
        if (fileCount) {
            files = {makeFile("one.cfg", "first file"), makeFile("two.cfg", "\r\nsecond\r\n")};
        }
        const auto reader = MultipartFileReader::create(files, QStringLiteral("config"), Boundary);
        QVERIFY(reader);
        verifyWholeBody(*reader, body, chunk);
        // A failed check inside the helper returns only from the helper, so its result is asked
        // for here.
        QVERIFY(!QTest::currentTestFailed());
    }

    void failures()
    {
        const QFileInfo good = makeFile("good.cfg", "x");
        // Must precede the call; a message that never comes fails the test.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("MultipartReader cannot open"));
        QVERIFY(!MultipartFileReader::create({good, QFileInfo(_dir.filePath("missing.cfg"))}, "config", Boundary));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("MultipartReader refused"));
        QVERIFY(!MultipartFileReader::create({good}, "con\"fig", Boundary));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("MultipartReader refused"));
        QVERIFY(!MultipartFileReader::create({makeFile("a\r\nb.cfg", "x")}, "config", Boundary));
    }
};

QTEST_GUILESS_MAIN(tst_MultipartFileReader)
#include "tst_multipartfilereader.moc"
