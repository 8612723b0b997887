// One read of a big store: a stored value looked up through ReadTextValue. "flat" and
// "nested" read a file that changed since the last read (its time is moved on before
// each read, outside the timing), so the whole file is read and parsed; "unchanged"
// reads a file that did not change, which only checks the file against the document
// kept from the last read. Stores of 1k to 1M keys,
// each key holding one value, either flat (every key under one parent) or nested (a tree
// in which each key has ten subkeys, six or seven levels deep at a million keys). The
// per_key column is the time of one read divided by the number of keys: it stays flat
// when reading is linear in the file's size. Goal: 200,000 keys read in under 0.3 s in
// the Release build.
// "deep_read" and "deep_write" work on a store of keys each as deep as the store keeps
// them (512 levels, 4 KB a key line), 1,000 of them making 4 MB: a read as above, and one
// write of a value, which reads, changes and writes the whole file. Every level is a key
// of its own, so these show what the document costs a key rather than a line.
//   build-release/bench/bench_store_read [--benchmark_filter=flat/200000]

#include "prefs/Registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <map>
#include <memory>
#include <vector>

using namespace uc;

namespace {

enum Shape : int { Flat, Nested, Deep };

const QString kBase = QStringLiteral("Software\\Quillmore Ostrand\\Bench");
constexpr int kDeepLevels = 512;

// Relative key paths of `count` keys. Nested keys are the nodes of a tree with ten
// children a node, in breadth-first order, so that every parent comes first.
std::vector<QString> KeyPaths(Shape shape, int count) {
    std::vector<QString> paths;
    paths.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (shape == Flat) {
            paths.push_back(kBase + QStringLiteral("\\Key%1").arg(i, 7, 10, QLatin1Char('0')));
        } else if (shape == Deep) {
            // Each a path of its own from the root down, the deepest the store keeps.
            QStringList names(kDeepLevels - 1, QStringLiteral("abcdefg"));
            names.prepend(QStringLiteral("Deep%1").arg(i, 4, 10, QLatin1Char('0')));
            paths.push_back(names.join(QLatin1Char('\\')));
        } else {
            const QString parent = i < 10 ? kBase : paths[static_cast<std::size_t>(i / 10 - 1)];
            paths.push_back(parent + QStringLiteral("\\Node%1").arg(i % 10));
        }
    }
    return paths;
}

// A store file of `count` keys in a folder of its own, made once per size and shape.
class BigStore {
public:
    BigStore(Shape shape, int count) {
        const std::vector<QString> paths = KeyPaths(shape, count);
        QByteArray text("REGEDIT4\n");
        for (std::size_t i = 0; i < paths.size(); ++i) {
            text += "\n[HKEY_CURRENT_USER\\" + paths[i].toUtf8() + "]\n\"Value\"=\"" +
                    QByteArray::number(qulonglong(i)) + "\"\n";
        }
        QDir().mkpath(folder_.path() + QStringLiteral("/quillmore-unit-converter"));
        QFile file(folder_.path() + QStringLiteral("/quillmore-unit-converter/registry.reg"));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(text);
        }
        bytes_ = text.size();
        lastPath_ = paths.back();
    }
    QString configHome() const { return folder_.path(); }
    qint64 bytes() const { return bytes_; }
    const QString& lastPath() const { return lastPath_; }

private:
    QTemporaryDir folder_;
    qint64 bytes_ = 0;
    QString lastPath_;
};

const BigStore& StoreFor(Shape shape, int count) {
    static std::map<std::pair<int, int>, std::unique_ptr<BigStore>> stores;
    std::unique_ptr<BigStore>& store = stores[{shape, count}];
    if (!store) {
        store = std::make_unique<BigStore>(shape, count);
    }
    return *store;
}

enum class Kept { Changed, Unchanged };

void ReadBigStore(benchmark::State& state, Shape shape, Kept kept) {
    const auto count = static_cast<int>(state.range(0));
    const BigStore& store = StoreFor(shape, count);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(store.configHome()));
    const QString expected = QString::number(count - 1);
    const QByteArray file =
        QFile::encodeName(store.configHome() + u"/quillmore-unit-converter/registry.reg"_qs);
    time_t time = 1000000000;
    for (auto _ : state) {
        if (kept == Kept::Changed) {
            state.PauseTiming();
            ++time;
            const struct timespec times[2] = {{time, 0}, {time, 0}};
            ::utimensat(AT_FDCWD, file.constData(), times, 0);
            state.ResumeTiming();
        }
        const std::optional<QString> value =
            prefs::ReadTextValue(prefs::HKEY_CURRENT_USER, store.lastPath(), u"Value"_qs);
        if (value != expected) {
            state.SkipWithError("the last key's value did not read back");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * store.bytes());
    state.counters["per_key"] = benchmark::Counter(
        double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// The sizes of store read, the same for both shapes.
void StoreSizes(benchmark::internal::Benchmark* benchmark) {
    for (const int keys : {1000, 10000, 100000, 200000, 1000000}) {
        benchmark->Arg(keys);
    }
    benchmark->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(ReadBigStore, flat, Flat, Kept::Changed)->Apply(StoreSizes);
BENCHMARK_CAPTURE(ReadBigStore, nested, Nested, Kept::Changed)->Apply(StoreSizes);
BENCHMARK_CAPTURE(ReadBigStore, unchanged, Flat, Kept::Unchanged)->Apply(StoreSizes);
BENCHMARK_CAPTURE(ReadBigStore, deep_read, Deep, Kept::Changed)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);

// One write of the last key's value, the same each time, so that the file stays as it is.
void WriteDeepStore(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const BigStore& store = StoreFor(Deep, count);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(store.configHome()));
    const QString expected = QString::number(count - 1);
    for (auto _ : state) {
        prefs::WriteTextValue(prefs::HKEY_CURRENT_USER, store.lastPath(), u"Value"_qs, expected);
    }
    if (prefs::ReadTextValue(prefs::HKEY_CURRENT_USER, store.lastPath(), u"Value"_qs) != expected) {
        state.SkipWithError("the last key's value did not read back");
    }
    state.SetBytesProcessed(state.iterations() * store.bytes());
}
BENCHMARK(WriteDeepStore)->Name("deep_write")->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
