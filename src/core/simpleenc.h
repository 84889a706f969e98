#pragma once

#include <QByteArray>

// The scrambled file form shared by the device database and the local upgrade server's task file:
// a 256-byte random header in the clear, a 2-byte big-endian length (FF FF for 65535 bytes or
// more) and the data under AES-128-CFB128, with key and IV derived from the header. This hides
// the files from casual reading only: anyone with the program can unscramble them.
// The explicit-key form is plain AES-128-CFB128 with the caller's 16-byte key and IV.
// All operations are reentrant; failures are null arrays.
class SimpleEnc final
{
public:
    static constexpr qsizetype HeaderSize = 256;
    static constexpr qsizetype Overhead = HeaderSize + 2;

    SimpleEnc() = delete;

    // The scrambled blob of input, Overhead bytes longer; null for an empty input.
    static QByteArray Encrypt(const QByteArray &input);
    // The plain text of a blob; null for a blob of Overhead bytes or fewer or one whose length field
    // disagrees with its size. A damaged header or body is not detected.
    static QByteArray Decrypt(const QByteArray &input);

    // AES-128-CFB128 of input under key and iv (16 bytes each, left unchanged); the result has the
    // input's length, an empty input gives an empty non-null result, other key or IV sizes null.
    static QByteArray Encrypt(const QByteArray &input, const QByteArray &key, const QByteArray &iv);
    static QByteArray Decrypt(const QByteArray &input, const QByteArray &key, const QByteArray &iv);
};
