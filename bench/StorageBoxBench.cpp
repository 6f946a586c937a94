// Loading and saving a storage box of 100,000 items, against a plain read and
// write of the same bytes. After the benchmarks' own table, the two are timed
// in turn, round after round, so that both meet the same load on a shared
// machine; the ratio of their medians is printed, and the program exits 1
// when it is above 3. Run:
//   build/dev/bench/storage_box_bench --benchmark_repetitions=20 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/LegacyDecoders.h"
#include "snippets/StorageBoxFile.h"
#include "util/FileIo.h"

#ifdef TAVORIN_BENCH_GUI
#include <QApplication>

#include "snippets/PageContextFixture.h"
#include "snippets/StorageBox.h"
#endif

namespace {

namespace fs = std::filesystem;

constexpr int kItems = 100000;

// On a shared machine the fastest run is the least disturbed one.
double Min(const std::vector<double>& runs)
{
    return *std::min_element(runs.begin(), runs.end());
}

std::vector<std::u16string> SampleItems()
{
    const std::u16string kinds[] = {u"Olá, tudo bem? Muito obrigado pela ajuda.",
                                    u"보관함에 넣어 둔 짧은 메모",
                                    u"( T_T)＼(^-^ )  괜찮아~",
                                    u"https://example.com/a/b?c=d",
                                    u"",
                                    u"ção não mãe"};
    std::vector<std::u16string> items;
    items.reserve(kItems);
    for (int i = 0; i < kItems; ++i) {
        std::u16string item = kinds[i % 6];
        for (char c : std::to_string(i)) item += static_cast<char16_t>(c);
        items.push_back(std::move(item));
    }
    return items;
}

class Folder {
public:
    Folder() : path_(fs::temp_directory_path() / ("tavorin-bench-" + std::to_string(::getpid())))
    {
        fs::create_directories(path_);
        const std::vector<std::u16string> items = SampleItems();
        const std::string bytes =
            snippets::EncodeStorageBoxFile(std::vector<std::u16string_view>(items.begin(), items.end()));
        std::ofstream(path_ / "tavorin_memo.ini", std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        size_ = bytes.size();
    }
    ~Folder() { fs::remove_all(path_); }
    fs::path File() const { return path_ / "tavorin_memo.ini"; }
    std::size_t Size() const { return size_; }

private:
    fs::path path_;
    std::size_t size_ = 0;
};

Folder& TheFolder()
{
    static Folder folder;
    return folder;
}

// The baseline: the same bytes through the same file operations, no decoding.
void PlainReadWrite(const fs::path& file)
{
    fileio::ReadResult read = fileio::ReadWholeFile(file);
    benchmark::DoNotOptimize(read.bytes.data());
    fileio::WriteFileAtomically(file, read.bytes);
}

// False when the box did not load whole.
bool StorageBoxFileLoadSave(const fs::path& file, const LegacyTextDecoder& legacy)
{
    // As in the program, the bytes read are gone once the box is loaded.
    const snippets::StorageBoxFileContent content =
        snippets::DecodeStorageBoxFile(fileio::ReadWholeFile(file).bytes, legacy);
    std::vector<std::u16string_view> items;
    items.reserve(content.size());
    for (std::size_t i = 0; i < content.size(); ++i) items.push_back(content.Item(i));
    fileio::WriteFileAtomically(file, snippets::EncodeStorageBoxFile(items));
    return content.size() == kItems;
}

void BM_PlainReadWrite(benchmark::State& state)
{
    const fs::path file = TheFolder().File();
    for (auto _ : state) PlainReadWrite(file);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TheFolder().Size() * 2));
}
BENCHMARK(BM_PlainReadWrite)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Min);

void BM_StorageBoxFileLoadSave(benchmark::State& state)
{
    const fs::path file = TheFolder().File();
    const std::unique_ptr<LegacyTextDecoder> legacy = MakeSystemLegacyDecoder();
    for (auto _ : state)
        if (!StorageBoxFileLoadSave(file, *legacy)) state.SkipWithError("wrong item count");
}
BENCHMARK(BM_StorageBoxFileLoadSave)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Min);

// The two halves in memory, without the file: where the time over the plain
// read and write goes.
void BM_StorageBoxDecode(benchmark::State& state)
{
    const fileio::ReadResult read = fileio::ReadWholeFile(TheFolder().File());
    const std::unique_ptr<LegacyTextDecoder> legacy = MakeSystemLegacyDecoder();
    for (auto _ : state) {
        const snippets::StorageBoxFileContent content = snippets::DecodeStorageBoxFile(read.bytes, *legacy);
        benchmark::DoNotOptimize(content.lines.data());
    }
}
BENCHMARK(BM_StorageBoxDecode)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Min);

void BM_StorageBoxEncode(benchmark::State& state)
{
    const std::vector<std::u16string> items = SampleItems();
    const std::vector<std::u16string_view> views(items.begin(), items.end());
    for (auto _ : state) {
        const std::string bytes = snippets::EncodeStorageBoxFile(views);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_StorageBoxEncode)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Min);

#ifdef TAVORIN_BENCH_GUI
// The whole panel: file, codec and the list widget.
void BM_StorageBoxPanelLoadSave(benchmark::State& state)
{
    PageContextFixture window;
    window.state.MemoPath = QString::fromStdString(TheFolder().File().string());
    StorageBox box(window.context);
    for (auto _ : state) {
        box.LoadStorageBox();
        box.SaveStorageBox();
    }
    if (box.Items().size() != kItems) state.SkipWithError("wrong item count");
}
BENCHMARK(BM_StorageBoxPanelLoadSave)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Min);
#endif

double Median(std::vector<double> runs)
{
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

// Milliseconds, the two in turn; returns the ratio of the medians.
double AlternatingRatio()
{
    constexpr int kRounds = 41;
    const fs::path file = TheFolder().File();
    const std::unique_ptr<LegacyTextDecoder> legacy = MakeSystemLegacyDecoder();
    const auto time = [](const auto& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    std::vector<double> plain, box;
    for (int round = 0; round < kRounds; ++round) {
        plain.push_back(time([&] { PlainReadWrite(file); }));
        box.push_back(time([&] { StorageBoxFileLoadSave(file, *legacy); }));
    }
    std::printf("in turn, %d rounds: plain read + write %.2f ms, load + save %.2f ms (medians)\n", kRounds,
                Median(plain), Median(box));
    return Median(box) / Median(plain);
}

}  // namespace

int main(int argc, char** argv)
{
#ifdef TAVORIN_BENCH_GUI
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    constexpr double kTarget = 3.0;
    const double ratio = AlternatingRatio();
    std::printf("load + save / plain read + write: %.2f (target at most %.1f)\n", ratio, kTarget);
    return ratio <= kTarget ? 0 : 1;
}
