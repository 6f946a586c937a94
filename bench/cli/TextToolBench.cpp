// tavorin-text against `iconv -f UTF-8 -t UTF-16LE` of the same bytes: each
// run's processor time (user and system, so a busy machine counts less),
// the two started in turn; prints the medians and their ratios, and the peak
// memory of a transcription of a 190 MB file. Exits 1 when a target is missed.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

struct Usage {
    double seconds = 0;
    long peakKilobytes = 0;
};

// Runs `argv` with `input` as standard input and its output thrown away.
Usage RunOn(const std::vector<std::string>& argv, const std::string& input)
{
    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open(input.c_str(), O_RDONLY);
        const int out = open("/dev/null", O_WRONLY);
        dup2(in, 0);
        dup2(out, 1);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    rusage use{};
    wait4(pid, &status, 0, &use);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", argv[0].c_str());
        std::exit(2);
    }
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return {seconds(use.ru_utime) + seconds(use.ru_stime), use.ru_maxrss};
}

double Median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}

// Korean as people write it: common words, rare syllables, some signs and
// Latin letters, LF and CR LF line breaks.
std::string KoreanLine(std::mt19937& random)
{
    static const char* const words[] = {"안녕하세요", "한국어", "감사합니다", "사랑해요", "학교",   "선생님", "읽기",
                                        "닭",         "값",     "없다",       "좋아요",   "브라질", "발음"};
    std::string line;
    const int count = 3 + static_cast<int>(random() % 12);
    for (int i = 0; i < count; ++i) {
        if (i) line += ' ';
        if (random() % 10 < 6) {
            line += words[random() % std::size(words)];
            continue;
        }
        for (int k = 1 + static_cast<int>(random() % 4); k > 0; --k) {
            const unsigned cp = 0xAC00 + random() % 11172;
            line += static_cast<char>(0xE0 | (cp >> 12));
            line += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            line += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    if (random() % 10 < 3) line += ", abc (2024).";
    return line;
}

// Portuguese typed the plain way, with marks and unaccented words.
std::string PortugueseLine(std::mt19937& random)
{
    static const char* const sentences[] = {
        "A informacao sobre as licoes de portugues esta' no site da escola.",
        "Voce sabe se o taxi chega antes do sabado? Nao sei, mas acho que sim.",
        "As c,a~o e as o~es sao faceis: basta escrever a marca depois da letra.",
        "O numero da sala e' o proximo na lista; a duvida e' se ele eh bom.",
        "Na terca-feira vamos ouvir um audio e ver um video sobre a lingua.",
        "E' dificil escolher entre o plastico e o vidro, mas o otimo e' inimigo do bom.",
        "texto simples sem nada de especial aqui",
    };
    std::string line;
    for (int k = 1 + static_cast<int>(random() % 3); k > 0; --k) {
        if (!line.empty()) line += ' ';
        line += sentences[random() % std::size(sentences)];
    }
    return line;
}

std::string MakeFile(const std::filesystem::path& dir, const char* name, std::size_t bytes,
                     std::string (*line)(std::mt19937&))
{
    const std::string path = (dir / name).string();
    std::mt19937 random(19);
    std::string text;
    while (text.size() < bytes) text += line(random) + (random() % 10 < 3 ? "\r\n" : "\n");
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

}  // namespace

int main(int argc, char** argv)
{
    // [ROUNDS]; TAVORIN_TEXT in the environment names another build to time.
    const char* other = std::getenv("TAVORIN_TEXT");
    const std::string tool = other && *other ? other : TAVORIN_TEXT;
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 5;
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tavorin_text_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);

    struct Case {
        const char* command;
        const char* size;
        std::string input;
        double target;
    };
    const std::string korean26 = MakeFile(dir, "ko-2.6.txt", 2'600'000, KoreanLine);
    const std::string korean10 = MakeFile(dir, "ko-10.txt", 10'000'000, KoreanLine);
    const std::string portuguese26 = MakeFile(dir, "pt-2.6.txt", 2'600'000, PortugueseLine);
    const std::string portuguese10 = MakeFile(dir, "pt-10.txt", 10'000'000, PortugueseLine);
    const Case cases[] = {
        {"transcribe", "2.6 MB", korean26, 10},  {"transcribe", "10 MB", korean10, 10},
        {"decompose", "2.6 MB", korean26, 5},    {"decompose", "10 MB", korean10, 5},
        {"compose", "2.6 MB", portuguese26, 10}, {"compose", "10 MB", portuguese10, 10},
    };
    bool met = true;
    std::printf("%-22s %12s %12s %8s %8s\n", "", "iconv (ms)", "ours (ms)", "ratio", "target");
    for (const Case& c : cases) {
        std::vector<double> iconv;
        std::vector<double> ours;
        for (int i = 0; i < rounds; ++i) {
            for (int k = 0; k < 2; ++k) {
                if ((i + k) % 2 == 0)
                    iconv.push_back(RunOn({"iconv", "-f", "UTF-8", "-t", "UTF-16LE"}, c.input).seconds);
                else ours.push_back(RunOn({tool, c.command}, c.input).seconds);
            }
        }
        const double ratio = Median(ours) / Median(iconv);
        met = met && ratio <= c.target;
        std::printf("%-10s %-11s %12.1f %12.1f %8.2f %8.0f\n", c.command, c.size, Median(iconv) * 1000,
                    Median(ours) * 1000, ratio, c.target);
    }

    // 190 MB: the 10 MB text nineteen times.
    const std::string big = (dir / "ko-190.txt").string();
    {
        std::ifstream in(korean10, std::ios::binary);
        const std::string ten((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::ofstream out(big, std::ios::binary);
        for (int i = 0; i < 19; ++i) out << ten;
    }
    const Usage large = RunOn({tool, "transcribe"}, big);
    met = met && large.peakKilobytes <= 100 * 1024;
    std::printf("\ntranscribe 190 MB: %.1f s, peak memory %.1f MB (target: at most 100 MB)\n", large.seconds,
                static_cast<double>(large.peakKilobytes) / 1024);
    std::filesystem::remove_all(dir);
    return met ? 0 : 1;
}
