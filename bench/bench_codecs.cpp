// Scrambler and gzip codec against the bare libraries they wrap. Each benchmark runs the baseline
// and our codec in turn on the same buffer in every iteration and reports our time together with
// the counter "ratio" (ours / baseline); the goal is a ratio of at most 1.2.

#include "core/simpleenc.h"
#include "core/simplegzipcompressor.h"

#include <QByteArray>
#include <QDebug>
#include <QRandomGenerator>

#include "benchmain.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <chrono>
#include <functional>

namespace {

// The fixed seed gives the same bytes on every run, so timings can be compared between runs.
// bounded(256) yields 0 to 255, and the loop writes every byte of the uninitialized buffer.
QByteArray randomData(qsizetype size)
{
    QByteArray data(size, Qt::Uninitialized);
    QRandomGenerator generator(1);
    for (char &c : data)
        c = char(generator.bounded(256));
    return data;
}

// Something like the device database or a task list: XML records with varying values.
QByteArray xmlLikeData(qsizetype size)
{
    QByteArray data;
    // The loop stops only after the record that reaches size, so the data overshoots before the
    // cut. A record is at most 78 bytes, so the 200 spare bytes rule out a reallocation.
    data.reserve(size + 200);
    QRandomGenerator generator(2);
    while (data.size() < size) {
        data.append("<device name=\"Room ").append(QByteArray::number(generator.bounded(5000)));
        data.append("\" ip=\"10.1.").append(QByteArray::number(generator.bounded(256)));
        data.append('.').append(QByteArray::number(generator.bounded(256)));
        data.append("\" model=\"ZP-").append(QByteArray::number(generator.bounded(100, 999)));
        data.append("\" firmware=\"3.3.").append(QByteArray::number(generator.bounded(20))).append("\"/>\n");
    }
    // Cuts to exactly size bytes, usually in the middle of a record; the codecs see only bytes, so
    // the text need not be well formed.
    data.truncate(size);
    return data;
}

// One-shot AES-128-CFB, encrypting for encrypt 1 and decrypting for 0. CFB works as a stream
// without padding, so the output is as long as the input and no final call is needed to flush a
// last block.
QByteArray rawAesCfb(const QByteArray &input, int encrypt)
{
    // Fifteen characters and the terminating NUL fill the 16 bytes exactly; the same holds for the
    // IV.
    static const unsigned char key[16] = "0123456789abcde";
    static const unsigned char iv[16] = "fedcba987654321";
    QByteArray output(input.size(), Qt::Uninitialized);
    EVP_CIPHER_CTX *context = EVP_CIPHER_CTX_new();
    int written = 0;
    EVP_CipherInit_ex(context, EVP_aes_128_cfb128(), nullptr, key, iv, encrypt);
    EVP_CipherUpdate(context, reinterpret_cast<unsigned char *>(output.data()), &written,
                     reinterpret_cast<const unsigned char *>(input.constData()), int(input.size()));
    EVP_CIPHER_CTX_free(context);
    return output;
}

QByteArray rawDeflate(const QByteArray &input)
{
    z_stream stream {};
    // Window bits 31 are 15 for the largest window plus 16 for a gzip header and trailer instead
    // of zlib's own.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);
    // deflateBound needs the initialized stream, as the bound depends on its settings. With that
    // much room a single Z_FINISH call completes the stream.
    QByteArray output(qsizetype(deflateBound(&stream, uLong(input.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(input.constData()));
    stream.avail_in = uInt(input.size());
    stream.next_out = reinterpret_cast<Bytef *>(output.data());
    stream.avail_out = uInt(output.size());
    deflate(&stream, Z_FINISH);
    output.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return output;
}

// The caller must pass the unpacked size: the buffer gets exactly that many bytes and never grows.
QByteArray rawInflate(const QByteArray &input, qsizetype plainSize)
{
    z_stream stream {};
    inflateInit2(&stream, 31);
    QByteArray output(plainSize, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(input.constData()));
    stream.avail_in = uInt(input.size());
    stream.next_out = reinterpret_cast<Bytef *>(output.data());
    stream.avail_out = uInt(output.size());
    inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    return output;
}

double secondsOf(const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Alternating the two sides in one iteration lets a slow spell of the machine hit both. The ratio
// divides the totals, so baseline passes of 10 and 10 ms against ours of 11 and 13 ms give 24 / 20
// = 1.2.
void runPaired(benchmark::State &state, qsizetype bytes, const std::function<void()> &baseline,
               const std::function<void()> &ours)
{
    double baselineTotal = 0;
    double oursTotal = 0;
    for (auto _ : state) {
        baselineTotal += secondsOf(baseline);
        const double seconds = secondsOf(ours);
        oursTotal += seconds;
        // Only our time is handed over, which is why each registration below needs
        // UseManualTime().
        state.SetIterationTime(seconds);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
    state.counters["ratio"] = baselineTotal > 0 ? oursTotal / baselineTotal : 0;
}

void BM_Scramble(benchmark::State &state)
{
    const QByteArray data = randomData(state.range(0));
    runPaired(
        state, data.size(), [&] { benchmark::DoNotOptimize(rawAesCfb(data, 1)); },
        [&] { benchmark::DoNotOptimize(SimpleEnc::Encrypt(data)); });
}

void BM_Unscramble(benchmark::State &state)
{
    const QByteArray data = randomData(state.range(0));
    const QByteArray blob = SimpleEnc::Encrypt(data);
    // The baseline gets the blob without its first Overhead bytes, while Decrypt takes it whole.
    // Neither result is checked against data; only the time counts.
    const QByteArray body = blob.mid(SimpleEnc::Overhead);
    runPaired(
        state, data.size(), [&] { benchmark::DoNotOptimize(rawAesCfb(body, 0)); },
        [&] { benchmark::DoNotOptimize(SimpleEnc::Decrypt(blob)); });
}

void BM_GzipCompress(benchmark::State &state)
{
    const QByteArray data = xmlLikeData(state.range(0));
    QByteArray output;
    runPaired(
        state, data.size(), [&] { benchmark::DoNotOptimize(rawDeflate(data)); },
        [&] { benchmark::DoNotOptimize(SimpleGzipCompressor::gzipCompress(data, output)); });
}

void BM_GzipDecompress(benchmark::State &state)
{
    const QByteArray data = xmlLikeData(state.range(0));
    // Packed once by plain zlib outside the timed work, so both sides unpack the same stream.
    // Throughput counts the unpacked bytes, not the packed ones.
    const QByteArray packed = rawDeflate(data);
    QByteArray output;
    runPaired(
        state, data.size(), [&] { benchmark::DoNotOptimize(rawInflate(packed, data.size())); },
        [&] { benchmark::DoNotOptimize(SimpleGzipCompressor::gzipDecompress(packed, output)); });
}

constexpr int64_t OneMB = 1 << 20;
constexpr int64_t SixteenMB = 16 << 20;

} // namespace

// Each Arg reaches the benchmark as state.range(0), the plain size in bytes.
BENCHMARK(BM_Scramble)->Arg(OneMB)->Arg(SixteenMB)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Unscramble)->Arg(OneMB)->Arg(SixteenMB)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GzipCompress)->Arg(OneMB)->Arg(SixteenMB)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GzipDecompress)->Arg(OneMB)->Arg(SixteenMB)->UseManualTime()->Unit(benchmark::kMillisecond);

// The handler drops Qt messages of every severity, so a warning raised during a run does not show
// either.
int main(int argc, char **argv)
{
    // The scrambler's "big data" debug lines would drown the results.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return runBenchmarks(argc, argv);
}
