// A main for the fuzz targets where the toolchain has no libFuzzer (the
// cross builds, whose tests run under qemu): every input of the corpus
// directories once, then seeded mutations of them, for a time or a count.
//
//     fuzz_<name> [--seconds S] [--runs N] [--seed SEED] [--from I]
//                 [--max-len L] [--artifacts DIR] CORPUS...
//
// Mutated input I of seed SEED depends on nothing but the corpus, SEED and
// I, so a failure is reproduced by --seed SEED --from I --runs 1 (the run
// prints that line, and writes the input to DIR/failure-SEED-I, before the
// target's abort ends it). Without --seed the seed comes from the clock and
// is printed first. A file given in place of a directory is one input.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

using Bytes = std::vector<uint8_t>;

// SplitMix64: the generator of each mutated input, seeded by (seed, index).
struct Rng {
    uint64_t state;
    uint64_t next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    size_t below(size_t n) { return n ? size_t(next() % n) : 0; }
};

// What the signal handler reports: the input in flight and how to run it
// again. Written before each call, read only by the handler.
struct InFlight {
    const Bytes *input = nullptr;
    const char *replaying = nullptr;  // the corpus file, or null when mutating
    char reproduce[1024] = {};
    char artifact[1024] = {};
} g_flight;

void write_all(int fd, const void *p, size_t n) {
    const char *c = static_cast<const char *>(p);
    while (n > 0) {
        ssize_t w = write(fd, c, n);
        if (w <= 0) return;
        c += w, n -= size_t(w);
    }
}
void say(const char *s) { write_all(2, s, std::strlen(s)); }

// Async-signal-safe: write and open only.
extern "C" void on_fatal_signal(int sig) {
    if (g_flight.replaying != nullptr) {
        say("\n*** the corpus input ");
        say(g_flight.replaying);
        say(" failed\n");
    } else if (g_flight.input != nullptr) {
        say("\n*** a mutated input failed; run it again with:\n***   ");
        say(g_flight.reproduce);
        say("\n");
        int fd = open(g_flight.artifact, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            write_all(fd, g_flight.input->data(), g_flight.input->size());
            close(fd);
            say("*** the input is in ");
            say(g_flight.artifact);
            say("\n");
        }
    }
    signal(sig, SIG_DFL);
    raise(sig);
}

Bytes read_file(const std::filesystem::path &p) {
    std::ifstream f(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Mutations of the kinds that move a decoder's fields: bits and bytes
// changed (to the values at the edges of a byte), bytes inserted, erased,
// copied within the input, and the input spliced with another.
Bytes mutate(const std::vector<Bytes> &corpus, Rng &rng, size_t max_len) {
    Bytes b = corpus.empty() ? Bytes() : corpus[rng.below(corpus.size())];
    const int steps = 1 + int(rng.below(4));
    for (int s = 0; s < steps; ++s) {
        switch (rng.below(b.empty() ? 1 : corpus.empty() ? 6 : 7)) {
        case 0: {  // insert up to 8 random bytes
            const size_t at = rng.below(b.size() + 1), n = 1 + rng.below(8);
            for (size_t i = 0; i < n; ++i) b.insert(b.begin() + long(at), uint8_t(rng.next()));
            break;
        }
        case 1: b[rng.below(b.size())] ^= uint8_t(1u << rng.below(8)); break;
        case 2: b[rng.below(b.size())] = uint8_t(rng.next()); break;
        case 3: {
            static const uint8_t edges[] = {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF};
            b[rng.below(b.size())] = edges[rng.below(std::size(edges))];
            break;
        }
        case 4: {  // erase a run
            const size_t at = rng.below(b.size()), n = 1 + rng.below(std::min<size_t>(16, b.size() - at));
            b.erase(b.begin() + long(at), b.begin() + long(at + n));
            break;
        }
        case 5: {  // copy a run over another place
            const size_t from = rng.below(b.size()), to = rng.below(b.size());
            const size_t n = 1 + rng.below(std::min(b.size() - from, b.size() - to));
            std::memmove(b.data() + to, b.data() + from, n);
            break;
        }
        default: {  // this input's head, another's tail
            const Bytes &other = corpus[rng.below(corpus.size())];
            const size_t head = rng.below(b.size() + 1), tail = rng.below(other.size() + 1);
            b.resize(head);
            b.insert(b.end(), other.begin() + long(tail), other.end());
            break;
        }
        }
    }
    if (b.size() > max_len) b.resize(max_len);
    return b;
}

[[noreturn]] void usage() {
    std::fprintf(stderr,
                 "usage: fuzz_TARGET [--seconds S] [--runs N] [--seed SEED] [--from I] "
                 "[--max-len L] [--artifacts DIR] CORPUS...\n");
    std::exit(2);
}

}  // namespace

int main(int argc, char **argv) {
    double seconds = 0;
    uint64_t runs = 0, seed = 0, from = 0;
    bool seeded = false;
    size_t max_len = 2048;
    std::string artifacts = ".";
    std::vector<std::filesystem::path> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> const char * {
            if (i + 1 >= argc) usage();
            return argv[++i];
        };
        if (arg == "--seconds") seconds = std::atof(value());
        else if (arg == "--runs") runs = std::strtoull(value(), nullptr, 0);
        else if (arg == "--seed") seed = std::strtoull(value(), nullptr, 0), seeded = true;
        else if (arg == "--from") from = std::strtoull(value(), nullptr, 0);
        else if (arg == "--max-len") max_len = std::strtoull(value(), nullptr, 0);
        else if (arg == "--artifacts") artifacts = value();
        else if (arg.rfind("--", 0) == 0) usage();
        else paths.emplace_back(arg);
    }
    if (!seeded)
        seed = uint64_t(std::chrono::system_clock::now().time_since_epoch().count()) ^
               uint64_t(getpid()) << 32;
    const std::string name = std::filesystem::path(argv[0]).filename().string();
    std::printf("%s: seed %llu\n", name.c_str(), static_cast<unsigned long long>(seed));
    std::fflush(stdout);
    signal(SIGABRT, on_fatal_signal);
    signal(SIGSEGV, on_fatal_signal);
    signal(SIGBUS, on_fatal_signal);
    signal(SIGILL, on_fatal_signal);
    signal(SIGFPE, on_fatal_signal);

    std::string corpus_args;
    for (const auto &p : paths) corpus_args.append(1, ' ').append(p.string());
    std::vector<std::filesystem::path> files;
    for (const auto &p : paths) {
        if (std::filesystem::is_directory(p)) {
            for (const auto &e : std::filesystem::directory_iterator(p))
                if (e.is_regular_file()) files.push_back(e.path());
        } else if (std::filesystem::exists(p)) {
            files.push_back(p);
        } else {
            std::fprintf(stderr, "%s: no such corpus: %s\n", name.c_str(), p.c_str());
            return 2;
        }
    }
    std::sort(files.begin(), files.end());
    std::vector<Bytes> corpus;
    const auto start = std::chrono::steady_clock::now();
    const bool replay = from == 0;
    for (const auto &f : files) {
        corpus.push_back(read_file(f));
        if (!replay) continue;
        const std::string path = f.string();
        g_flight.replaying = path.c_str();
        g_flight.input = &corpus.back();
        LLVMFuzzerTestOneInput(corpus.back().data(), corpus.back().size());
    }
    g_flight.replaying = nullptr;
    const double replayed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // Mutated inputs from index `from` on, until the count or the time is up
    // (neither given: none).
    uint64_t done = 0;
    const auto mutating = std::chrono::steady_clock::now();
    for (uint64_t index = from;; ++index) {
        if (runs != 0 ? done >= runs : seconds <= 0) break;
        if (seconds > 0 &&
            std::chrono::duration<double>(std::chrono::steady_clock::now() - mutating).count() >= seconds)
            break;
        Rng rng{seed ^ (index * 0xD1B54A32D192ED03ull)};
        const Bytes input = mutate(corpus, rng, max_len);
        std::snprintf(g_flight.reproduce, sizeof g_flight.reproduce,
                      "%s --seed %llu --from %llu --runs 1%s", argv[0],
                      static_cast<unsigned long long>(seed), static_cast<unsigned long long>(index),
                      corpus_args.c_str());
        std::snprintf(g_flight.artifact, sizeof g_flight.artifact, "%s/failure-%llu-%llu",
                      artifacts.c_str(), static_cast<unsigned long long>(seed),
                      static_cast<unsigned long long>(index));
        g_flight.input = &input;
        LLVMFuzzerTestOneInput(input.data(), input.size());
        g_flight.input = nullptr;
        ++done;
    }
    const double mutated = std::chrono::duration<double>(std::chrono::steady_clock::now() - mutating).count();
    std::printf("%s: %zu corpus inputs%s in %.1f s, %llu mutated inputs in %.1f s: ok\n", name.c_str(),
                corpus.size(), replay ? "" : " (not replayed)", replayed,
                static_cast<unsigned long long>(done), mutated);
    return 0;
}
