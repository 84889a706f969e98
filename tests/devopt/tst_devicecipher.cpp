/*
 * Tests how a device's key text is derived and how passwords and session payloads are encrypted,
 * decrypted and compared with it. Fixed cipher texts pin the output in both directions, so a
 * mistake shared by encryption and decryption cannot cancel out as it would in a round trip. Other
 * tests cover session salts, non-ASCII passwords, password comparison and null arguments. Qt Test
 * runs a slot once for every row of the slot of the same name ending in _data.
 */
#include "devopt/devicecipher.h"

#include "core/simpleenc.h"

#include <QSet>
#include <QTest>

// Expected cipher texts were computed outside the program: MD5 of the key text, its even and odd
// hex characters upper-cased as key and IV, then "openssl enc -aes-128-cfb".
class tst_DeviceCipher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sessionKeyText_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("keyText");
        QTest::newRow("salt replaces the first five characters") << "ABCDEFGH" << 0x1A2B << "1A2BFGH";
        QTest::newRow("five characters of base add nothing") << "ABCDE" << 0x00FF << "00FF";
        QTest::newRow("shorter base adds nothing") << "AB" << 0x0001 << "0001";
        // The value is cut to 16 bits and written as four upper-case, zero-padded hex digits,
        // followed by the base from its sixth character on. Here 0x12345 becomes 2345, and
        // ABCDEFxyz leaves Fxyz.
        QTest::newRow("only the low 16 bits count") << "ABCDEFxyz" << 0x12345 << "2345Fxyz";
        QTest::newRow("a negative value wraps") << "ABCDEFGH" << -1 << "FFFFFGH";
    }

    void sessionKeyText()
    {
        QFETCH(QString, base);
        QFETCH(int, value);
        QFETCH(QString, keyText);
        QCOMPARE(DevDef::sessionKeyText(base, value), keyText);
    }

    void sessionKeysAreFreshAndInRange()
    {
        const QString base = QStringLiteral("BASEKEYTEXT");
        QSet<quint16> salts;
        for (int i = 0; i < 200; ++i) {
            const DevDef::CRYPTO_SESSION_KEY key(base);
            // A salt of 0 is ruled out, and the upper bound keeps it within the positive range of
            // a signed 16-bit number.
            QVERIFY(key.salt >= 1 && key.salt <= 32767);
            QCOMPARE(key.keyText, DevDef::sessionKeyText(base, key.salt));
            salts.insert(key.salt);
            // Scrambling a file in between must not make the salts repeat.
            if (i % 10 == 0)
                QVERIFY(!SimpleEnc::Encrypt("database").isNull());
        }
        // Salts are random, so a few repeats are legitimate: 200 draws from 32767 values give
        // about 0.6 equal pairs on average. The limit tolerates up to nine repeats and still
        // catches a generator that restarts.
        QVERIFY2(salts.size() > 190, qPrintable(QString::number(salts.size())));
    }

    void knownAnswers_data()
    {
        QTest::addColumn<QString>("keyText");
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("cipher");
        QTest::newRow("5-character password, 5 bytes") << "ABCDEFGH" << QByteArray("admin")
                                                       << QByteArray::fromHex("46116e5b8c");
        // The explicit length of 19 is needed because the text starts with a NUL, where a length
        // taken from the C string would stop. At 19 bytes the payload also runs past one 16-byte
        // AES block, and the cipher text stays 19 bytes long because CFB adds no padding.
        QTest::newRow("payload with NUL bytes")
            << "1A2BFGH" << QByteArray("\0payload\0with NULs\0", 19)
            << QByteArray::fromHex("8849783023a0dfea55844af4b4c2b5eafb0ae3");
    }

    void knownAnswers()
    {
        QFETCH(QString, keyText);
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, cipher);
        QCOMPARE(DevDef::cryptoSessionEncrypt(keyText, plain).toHex(), cipher.toHex());
        QCOMPARE(DevDef::cryptoSessionDecrypt(keyText, cipher).toHex(), plain.toHex());
        // The password cipher is the same cipher over the password's UTF-8 bytes.
        if (!plain.contains('\0')) {
            QCOMPARE(DevDef::devicePasswordAesEncrypt(keyText, QString::fromUtf8(plain)).toHex(), cipher.toHex());
            QCOMPARE(DevDef::devicePasswordAesDecrypt(keyText, cipher), QString::fromUtf8(plain));
        }
    }

    void nonAsciiPassword()
    {
        const QString keyText = QStringLiteral("ZP-1234567890");
        // Eight characters become ten UTF-8 bytes, hence the ten-byte cipher text. Reading those
        // bytes as Latin-1 gives ten characters, so comparing the decrypted string with the typed
        // one would reject the right password.
        const QString password = QStringLiteral("p\u00e4ssw\u00f6rd");
        const QByteArray cipher = DevDef::devicePasswordAesEncrypt(keyText, password);
        QCOMPARE(cipher.toHex(), QByteArray("aeab8906cf4bf3166bdb"));
        // Decryption reads the bytes as Latin-1, as devices' texts are read elsewhere ...
        QCOMPARE(DevDef::devicePasswordAesDecrypt(keyText, cipher), QString::fromLatin1(password.toUtf8()));
        // ... but the comparison works on bytes, so the right password matches.
        QVERIFY(DevDef::compareAesDevicePassword(keyText, cipher, password));
    }

    void compare_data()
    {
        QTest::addColumn<QString>("keyText");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("matches");
        const QString key = QStringLiteral("ZP-1234567890");
        // The stored password is always "Secret1".
        QTest::newRow("right password") << key << true << "Secret1" << true;
        QTest::newRow("wrong password") << key << true << "Secret2" << false;
        QTest::newRow("case counts") << key << true << "secret1" << false;
        QTest::newRow("prefix of the password") << key << true << "Secret" << false;
        // CFB has no padding or checksum that could reveal a wrong key; decryption just yields
        // other bytes, and the comparison has to fail on those.
        QTest::newRow("wrong key text") << "ZP-1234567891" << true << "Secret1" << false;
        // Decrypting with an empty key text returns a null string, which Qt treats as equal to an
        // empty one. Comparing that result directly would accept an empty password although a
        // password is stored.
        QTest::newRow("empty key text, stored cipher, empty password") << QString() << true << QString() << false;
        QTest::newRow("empty key text, stored cipher, right password") << QString() << true << "Secret1" << false;
        // With no cipher stored, only an empty password matches, and the key text plays no part.
        QTest::newRow("nothing stored, empty password") << key << false << QString() << true;
        QTest::newRow("nothing stored, empty key text, empty password") << QString() << false << QString() << true;
        QTest::newRow("nothing stored, some password") << key << false << "Secret1" << false;
    }

    void compare()
    {
        QFETCH(QString, keyText);
        QFETCH(bool, stored);
        QFETCH(QString, typed);
        QFETCH(bool, matches);
        const QByteArray cipher =
            stored ? DevDef::devicePasswordAesEncrypt(QStringLiteral("ZP-1234567890"), QStringLiteral("Secret1"))
                   : QByteArray();
        QCOMPARE(DevDef::compareAesDevicePassword(keyText, cipher, typed), matches);
    }

    void emptyArgumentsGiveNull()
    {
        const QString key = QStringLiteral("ABCDEFGH");
        const QByteArray data("data");
        // Null is stricter than empty: each function must return a default-constructed value when
        // either its key text or its data is missing.
        QVERIFY(DevDef::devicePasswordAesEncrypt(QString(), "pw").isNull());
        QVERIFY(DevDef::devicePasswordAesEncrypt(key, QString()).isNull());
        QVERIFY(DevDef::devicePasswordAesDecrypt(QString(), data).isNull());
        QVERIFY(DevDef::devicePasswordAesDecrypt(key, QByteArray()).isNull());
        QVERIFY(DevDef::cryptoSessionEncrypt(QString(), data).isNull());
        QVERIFY(DevDef::cryptoSessionEncrypt(key, QByteArray()).isNull());
        QVERIFY(DevDef::cryptoSessionDecrypt(QString(), data).isNull());
        QVERIFY(DevDef::cryptoSessionDecrypt(key, QByteArray()).isNull());
    }
};

QTEST_GUILESS_MAIN(tst_DeviceCipher)
#include "tst_devicecipher.moc"
