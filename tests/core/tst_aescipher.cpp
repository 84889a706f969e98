/*
 * Tests AesCipher in CBC mode against published vectors, then its handling of padding, wrong sizes
 * and irregular padding bytes. Encryption always adds padding here, so tests that need chosen
 * bytes at the end of the plain text build their input with rawCbc and look at what decrypt
 * leaves. A null result means failure and an empty one means success without data, which is why
 * several tests check isNull separately.
 */
#include "core/aescipher.h"

#include <QTest>

namespace {

// NIST SP 800-38A, appendix F.2: four blocks under one IV.
const QByteArray NistPlain = QByteArray::fromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                                                 "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
const QByteArray NistIv = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
const QByteArray Key128 = QByteArray::fromHex("2b7e151628aed2a6abf7158809cf4f3c");

// The CBC cipher text of data whose length is a multiple of 16, without any padding block: the
// wrapper's output for it minus its last block. Decrypting it shows the unpadding on chosen bytes.
QByteArray rawCbc(const QByteArray &blocks)
{
    // In CBC a block does not depend on later ones, so cutting off the padding block leaves the
    // rest intact: 32 bytes in, 48 out, 32 kept. Input that is not a multiple of 16 would be cut
    // in the middle of a block.
    return AesCipher().encrypt(blocks, Key128, NistIv).left(blocks.size());
}

} // namespace

class tst_AesCipher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void knownAnswers_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("cipher");
        QTest::newRow("AES-128") << Key128
                                 << QByteArray::fromHex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
                                                        "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7");
        QTest::newRow("AES-192") << QByteArray::fromHex("8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b")
                                 << QByteArray::fromHex("4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
                                                        "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd");
        QTest::newRow("AES-256") << QByteArray::fromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4")
                                 << QByteArray::fromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
                                                        "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");
    }

    void knownAnswers()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, cipher);
        const AesCipher aes;
        const QByteArray encrypted = aes.encrypt(NistPlain, key, NistIv);
        // Whole blocks get one more block of padding after the standard's cipher text.
        QCOMPARE(encrypted.size(), NistPlain.size() + 16);
        // The vector covers 64 of the 80 bytes produced. Comparing as hex keeps a failure message
        // readable.
        QCOMPARE(encrypted.left(cipher.size()).toHex(), cipher.toHex());
        QCOMPARE(aes.decrypt(encrypted, key, NistIv).toHex(), NistPlain.toHex());
        // The standard's cipher text alone has no padding block: the last plain byte, 0x10, is
        // then taken as padding, and the run of it is one byte long.
        QCOMPARE(aes.decrypt(cipher, key, NistIv).toHex(), NistPlain.chopped(1).toHex());
    }

    void paddedLength_data()
    {
        QTest::addColumn<int>("plainSize");
        QTest::addColumn<int>("cipherSize");
        // The cipher size is (plainSize / 16 + 1) * 16 with whole-number division: 15 gives 16,
        // while 16 gives 32.
        QTest::newRow("empty gets a whole padding block") << 0 << 16;
        QTest::newRow("15 bytes get one byte") << 15 << 16;
        QTest::newRow("16 bytes get a whole block") << 16 << 32;
        QTest::newRow("17 bytes") << 17 << 32;
    }

    void paddedLength()
    {
        QFETCH(int, plainSize);
        QFETCH(int, cipherSize);
        const AesCipher aes;
        const QByteArray plain(plainSize, 'p');
        const QByteArray cipher = aes.encrypt(plain, Key128, NistIv);
        QCOMPARE(cipher.size(), cipherSize);
        const QByteArray back = aes.decrypt(cipher, Key128, NistIv);
        // QCOMPARE treats a null and an empty array as equal, so the row with 0 bytes would pass
        // on a failed decryption without this check.
        QVERIFY(!back.isNull());
        QCOMPARE(back, plain);
    }

    void badSizesGiveNull_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("iv");
        QTest::addColumn<int>("cipherSize");
        QTest::newRow("20-byte key") << QByteArray(20, 'k') << NistIv << 32;
        QTest::newRow("empty key") << QByteArray() << NistIv << 32;
        QTest::newRow("15-byte IV") << Key128 << NistIv.left(15) << 32;
        QTest::newRow("17-byte IV") << Key128 << NistIv + 'x' << 32;
        QTest::newRow("cipher of 17 bytes") << Key128 << NistIv << 17;
    }

    void badSizesGiveNull()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, iv);
        QFETCH(int, cipherSize);
        const AesCipher aes;
        // encrypt never sees the cipher size. In the 17-byte row the key and IV are valid, so
        // encryption would succeed there and is not checked.
        if (cipherSize % 16 == 0)
            QVERIFY(aes.encrypt("plain", key, iv).isNull());
        QVERIFY(aes.decrypt(QByteArray(cipherSize, 'c'), key, iv).isNull());
    }

    void emptyCipherGivesEmptyPlain()
    {
        // No bytes is still a whole number of blocks, and there is no last byte to read as
        // padding.
        const QByteArray plain = AesCipher().decrypt(QByteArray(), Key128, NistIv);
        QVERIFY(!plain.isNull());
        QVERIFY(plain.isEmpty());
    }

    void lenientUnpadding_data()
    {
        QTest::addColumn<QByteArray>("decrypted");
        QTest::addColumn<int>("kept");
        // Twelve bytes plus the four of a row make exactly one block, as rawCbc needs.
        const QByteArray body(12, 'a');
        // The last byte allows up to five removals, but only the three equal bytes at the end go:
        // 16 - 3 = 13.
        QTest::newRow("run of 05 stops at 07") << body + QByteArray::fromHex("07050505") << 13;
        QTest::newRow("0x00 removes nothing") << body + QByteArray::fromHex("01020300") << 16;
        // Four equal bytes stand at the end, yet none is removed, whereas 0x7f below does remove.
        // The last byte thus acts like a signed number, with values from 0x80 up counting as
        // negative.
        QTest::newRow("0x80 removes nothing") << body + QByteArray::fromHex("80808080") << 16;
        QTest::newRow("0xFF removes nothing") << body + QByteArray::fromHex("ffffffff") << 16;
        // Four bytes equal 03, but the value itself caps the removal at three.
        QTest::newRow("at most n bytes") << body + QByteArray::fromHex("03030303") << 13;
        // 0x18 is 24, so of 32 bytes the last 24 go: the whole second block and half of the first.
        QTest::newRow("n above 16 reaches into the block before")
            << QByteArray(8, 'a') + QByteArray(24, char(0x18)) << 8;
        // The run ends at the start of the data after 16 removals, well short of 127. The result
        // is empty but must not be null.
        QTest::newRow("n of 127 with fewer bytes empties it") << QByteArray(16, char(0x7f)) << 0;
    }

    void lenientUnpadding()
    {
        QFETCH(QByteArray, decrypted);
        QFETCH(int, kept);
        const QByteArray plain = AesCipher().decrypt(rawCbc(decrypted), Key128, NistIv);
        QVERIFY(!plain.isNull());
        QCOMPARE(plain.toHex(), decrypted.left(kept).toHex());
    }
};

QTEST_GUILESS_MAIN(tst_AesCipher)
#include "tst_aescipher.moc"
