/*
 * Tests both forms of SimpleEnc: the blob form, which puts a 256-byte header and a 2-byte length
 * field before the encrypted body, and the form where the caller passes key and IV. The blob tests
 * include a decryption that derives the key from the header on its own and calls libcrypto
 * directly, so an error shared by Encrypt and Decrypt still shows. Log lines belong to the
 * expected results and are collected through a temporary message handler. QtTest calls a slot
 * ending in _data first, then the slot it is named after once per row.
 */
#include "core/simpleenc.h"

#include <QCryptographicHash>
#include <QStringList>
#include <QTest>

#include <openssl/evp.h>

#include "support/randombytes.h"

namespace {

// The header positions the file format fixes, written down again here: if the library's table
// ever changes, existing files become unreadable and this test says so.
constexpr int FormatKeyIndexer[32] = {
    122, 187, 151, 245, 185, 206, 107, 146, 222, 92, 48, 99, 225, 157, 55, 110,
    44, 184, 211, 85, 196, 54, 169, 218, 25, 198, 246, 131, 93, 35, 26, 123,
};

// Picks 32 header bytes at the fixed positions, each moved on by offset, and keeps the first 16
// hex digits of their MD5. The key uses offset 0 and the IV offset 2, so their first picks are
// header bytes 122 and 124. The largest position is 246, which with offset 2 reads byte 248, still
// inside the 256-byte header; a shorter header or an offset above 9 would read past the end.
QByteArray derive(const QByteArray &header, int offset)
{
    QByteArray picked;
    for (int position : FormatKeyIndexer)
        picked += header.at(position + offset);
    // The 16 hex digits are used as ASCII text, one key byte per character; they are not decoded
    // to 8 raw bytes.
    return QCryptographicHash::hash(picked, QCryptographicHash::Md5).toHex().left(16);
}

// AES-128-CFB128 in a single pass, straight through libcrypto.
QByteArray cfbDecryptOnePass(const QByteArray &cipher, const QByteArray &key, const QByteArray &iv)
{
    // CFB output is exactly as long as its input, so the buffer needs no spare room for a padding
    // block.
    QByteArray plain(cipher.size(), Qt::Uninitialized);
    EVP_CIPHER_CTX *context = EVP_CIPHER_CTX_new();
    int written = 0;
    const bool ok = EVP_DecryptInit_ex(context, EVP_aes_128_cfb128(), nullptr,
                                       reinterpret_cast<const uchar *>(key.constData()),
                                       reinterpret_cast<const uchar *>(iv.constData()))
            == 1
        && EVP_DecryptUpdate(context, reinterpret_cast<uchar *>(plain.data()), &written,
                             reinterpret_cast<const uchar *>(cipher.constData()), int(cipher.size()))
            == 1;
    // Reached on success and failure alike, because the result is only noted in ok until the
    // context is freed.
    EVP_CIPHER_CTX_free(context);
    // CFB holds back no partial block, so the update must report the full length and no final call
    // is needed. A failure gives a null array, which cannot equal the caller's non-empty plain
    // text.
    return ok && written == cipher.size() ? plain : QByteArray();
}

// Collects the debug lines written while it lives.
class LogCapture final
{
public:
    // Starts with an empty list, whatever an earlier capture left behind. Only one capture can be
    // in use at a time: a second one would wipe the lines of the first.
    LogCapture()
    {
        s_lines.clear();
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    // Puts back the handler found at construction, so later Qt messages reach the test log again.
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QStringList lines() const { return s_lines; }

private:
    static void handle(QtMsgType, const QMessageLogContext &, const QString &message) { s_lines << message; }

    // Static because a Qt message handler is a plain function pointer and carries no object with
    // it.
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};

} // namespace

class tst_SimpleEnc : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void blobRoundTrip_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("lengthField");
        QTest::addColumn<QStringList>("encryptLog");
        QTest::addColumn<QStringList>("decryptLog");
        QTest::newRow("one byte") << 1 << QByteArray::fromHex("0001") << QStringList() << QStringList();
        // The length field is big-endian: 258 is stored as 01 02, and 3000 in the next row as 0b
        // b8.
        QTest::newRow("258 bytes, as long as the overhead")
            << 258 << QByteArray::fromHex("0102") << QStringList() << QStringList();
        // 3000 bytes make two pieces of 1024 and a rest of 952.
        QTest::newRow("pieces plus a tail") << 3000 << QByteArray::fromHex("0bb8") << QStringList() << QStringList();
        // 65535 still fits the field, so writing logs nothing. Its bytes are the same as the
        // big-data mark, though, so reading takes the big-data path and logs it.
        QTest::newRow("65535 bytes: FF FF, no big-data line on writing")
            << 65535 << QByteArray::fromHex("ffff") << QStringList()
            << QStringList { "SimpleEnc::Decrypt big data" };
        QTest::newRow("70000 bytes: FF FF and the real size from the blob")
            << 70000 << QByteArray::fromHex("ffff") << QStringList { "SimpleEnc::Encrypt big data 70000" }
            << QStringList { "SimpleEnc::Decrypt big data" };
    }

    void blobRoundTrip()
    {
        QFETCH(int, size);
        QFETCH(QByteArray, lengthField);
        QFETCH(QStringList, encryptLog);
        QFETCH(QStringList, decryptLog);
        const QByteArray plain = randomBytes(size);
        QByteArray blob;
        {
            // The block ends this capture before the one for Decrypt begins, so each call is
            // compared with its own lines only.
            LogCapture log;
            blob = SimpleEnc::Encrypt(plain);
            QCOMPARE(log.lines(), encryptLog);
        }
        // The overhead is fixed: 256 header bytes and 2 length bytes, with no padding after the
        // body.
        QCOMPARE(blob.size(), size + 258);
        QCOMPARE(blob.mid(256, 2).toHex(), lengthField.toHex());
        QVERIFY(blob.mid(258) != plain);
        LogCapture log;
        QCOMPARE(SimpleEnc::Decrypt(blob), plain);
        QCOMPARE(log.lines(), decryptLog);
    }

    void keyFromHeaderDecryptsBody()
    {
        // Key and IV derived here from the header alone, and the body decrypted in one pass: the
        // blob is in the file format, and its 1024-byte pieces continue one CFB stream.
        const QByteArray plain = randomBytes(5000);
        const QByteArray blob = SimpleEnc::Encrypt(plain);
        const QByteArray header = blob.left(256);
        const QByteArray key = derive(header, 0);
        const QByteArray iv = derive(header, 2);
        QVERIFY(QByteArray("0123456789abcdef").contains(key.at(0)));
        // 5000 bytes are four pieces of 1024 and a rest of 904. If a piece started again from the
        // IV, the first 16 bytes after each 1024-byte boundary would come out wrong here.
        QCOMPARE(cfbDecryptOnePass(blob.mid(258), key, iv), plain);
    }

    void headersAreFresh()
    {
        // Two blobs of the same data, written at once, share neither header nor body.
        const QByteArray a = SimpleEnc::Encrypt("same data");
        const QByteArray b = SimpleEnc::Encrypt("same data");
        QVERIFY(a.left(256) != b.left(256));
        // Key and IV come from the header, so a fresh header is enough to change the body.
        QVERIFY(a.mid(258) != b.mid(258));
    }

    void refusedBlobs_data()
    {
        QTest::addColumn<QByteArray>("blob");
        QTest::addColumn<QStringList>("log");
        // Encrypted before refusedBlobs installs its capture, so nothing this call might log can
        // reach the compared lines.
        const QByteArray good = SimpleEnc::Encrypt(randomBytes(3000));
        QTest::newRow("empty") << QByteArray() << QStringList();
        // Without a body the blob is refused silently, while the length mismatches below each log
        // a line.
        QTest::newRow("header and length only") << good.left(258) << QStringList();
        // The good blob has 3258 bytes. With one cut off, 3257 - 258 = 2999 body bytes stand
        // against a stored length of 3000.
        QTest::newRow("one byte cut off")
            << good.chopped(1) << QStringList { "SimpleEnc::Decrypt check len failed, input size 2999 internal data size 3000" };
        QTest::newRow("one byte too many")
            << good + 'x' << QStringList { "SimpleEnc::Decrypt check len failed, input size 3001 internal data size 3000" };
    }

    void refusedBlobs()
    {
        QFETCH(QByteArray, blob);
        QFETCH(QStringList, log);
        LogCapture capture;
        // A refusal is a null array, not merely an empty one; isEmpty() would accept both.
        QVERIFY(SimpleEnc::Decrypt(blob).isNull());
        QCOMPARE(capture.lines(), log);
    }

    // The blob form refuses empty input with null and a log line, unlike the form with explicit
    // key and IV, which returns an empty, non-null array.
    void emptyInputIsNotScrambled()
    {
        LogCapture log;
        QVERIFY(SimpleEnc::Encrypt(QByteArray()).isNull());
        QCOMPARE(log.lines(), QStringList { "_aes_cfb_encrypt failed" });
    }

    void bigDataFieldTakesBlobSize()
    {
        // FF FF means "take the size from the blob", even for a short body.
        const QByteArray plain = randomBytes(300);
        QByteArray blob = SimpleEnc::Encrypt(plain);
        // The true field for 300 bytes is 01 2c. Overwriting it leaves the key alone, as
        // derivation reads no byte past 248, and the size follows from the blob: 558 - 258 = 300.
        blob[256] = char(0xff);
        blob[257] = char(0xff);
        QCOMPARE(SimpleEnc::Decrypt(blob), plain);
    }

    void explicitKnownAnswer()
    {
        // NIST SP 800-38A, F.3.13: CFB128-AES128.
        const QByteArray key = QByteArray::fromHex("2b7e151628aed2a6abf7158809cf4f3c");
        const QByteArray iv = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
        const QByteArray plain = QByteArray::fromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                                                     "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
        const QByteArray cipher = QByteArray::fromHex("3b3fd92eb72dad20333449f8e83cfb4ac8a64537a0b3a93fcde3cdad9f1ce58b"
                                                      "26751f67a3cbb140b1808cf187a4f4dfc04b05357c5d1c0eeac4c66f9ff7f2e6");
        // Here the key is 16 raw bytes passed straight in; no header or length field is added, so
        // the output is the bare cipher text.
        QCOMPARE(SimpleEnc::Encrypt(plain, key, iv).toHex(), cipher.toHex());
        QCOMPARE(SimpleEnc::Decrypt(cipher, key, iv).toHex(), plain.toHex());
        // No padding: any length is kept, and a prefix encrypts to a prefix.
        QCOMPARE(SimpleEnc::Encrypt(plain.left(5), key, iv).toHex(), cipher.left(5).toHex());
        // 37 bytes are two full blocks of 16 and 5 bytes of a third, so this ends in the middle of
        // a block.
        QCOMPARE(SimpleEnc::Decrypt(cipher.left(37), key, iv).toHex(), plain.left(37).toHex());
    }

    void explicitEdges_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("iv");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("isNull");
        const QByteArray k16(16, 'K');
        // The input is itself a null array, so the non-null result has to be made by the call and
        // cannot be the input handed back.
        QTest::newRow("empty input gives empty, not null") << k16 << k16 << QByteArray() << false;
        // Key and IV must be exactly 16 bytes. One row is a byte short and the other a byte long,
        // so neither padding nor cutting to size is accepted.
        QTest::newRow("short key") << QByteArray(15, 'K') << k16 << QByteArray("data") << true;
        QTest::newRow("long IV") << k16 << QByteArray(17, 'I') << QByteArray("data") << true;
    }

    void explicitEdges()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, iv);
        QFETCH(QByteArray, input);
        QFETCH(bool, isNull);
        const QByteArray encrypted = SimpleEnc::Encrypt(input, key, iv);
        // Decrypt gets the same plain input as Encrypt. CFB has no padding or checksum to reject
        // it, so only nullness and length are compared, not content.
        const QByteArray decrypted = SimpleEnc::Decrypt(input, key, iv);
        QCOMPARE(encrypted.isNull(), isNull);
        QCOMPARE(decrypted.isNull(), isNull);
        if (!isNull) {
            QCOMPARE(encrypted.size(), input.size());
            QCOMPARE(decrypted.size(), input.size());
        }
    }
};

QTEST_GUILESS_MAIN(tst_SimpleEnc)
#include "tst_simpleenc.moc"
