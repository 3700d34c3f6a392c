/*
 * Turns text into mono sound samples by running espeak-ng, which writes a temporary WAV file that
 * is read back, deleted and decoded. Failures come back as an error text in the result.
 * `SpokenWords` prepares a text for speaking by dropping marks that should not be read out, and
 * `LaySpokenWords` copies finished samples into a longer sound track. Neither is called by
 * `SpeakMandarin`, so a caller applies them before and after it.
 */
#include "tools/content/Speech.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <utility>

extern char** environ;

namespace fs = std::filesystem;

namespace content {

namespace {

// Reads little-endian; the caller must make sure that four bytes are there. Each byte is made
// unsigned first, since a negative char would otherwise set all the higher bits.
std::uint32_t U32(const std::string& b, std::size_t at) {
    return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8 |
           static_cast<std::uint8_t>(b[at + 2]) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24;
}

std::uint16_t U16(const std::string& b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) |
                                      static_cast<std::uint8_t>(b[at + 1]) << 8);
}

// The samples of a 16-bit PCM WAV file, mixed to mono and brought to kSpeechRate.
SpokenLine ReadWav(const std::string& bytes) {
    SpokenLine out;
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        out.error = "the speech is not a WAV file";
        return out;
    }
    int channels = 0;
    int rate = 0;
    int bits = 0;
    // Walks the chunks, each an 8-byte header and its data, and skips kinds it does not know. The
    // loop condition also keeps the subtraction in the size limit below from wrapping.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        // espeak-ng writing to a file leaves the data chunk's size at its largest.
        const std::size_t size = std::min<std::size_t>(U32(bytes, at + 4), bytes.size() - at - 8);
        if (id == "fmt " && size >= 16) {
            channels = U16(bytes, at + 10);
            rate = static_cast<int>(U32(bytes, at + 12));
            bits = U16(bytes, at + 22);
        } else if (id == "data") {
            // The values are still zero if no format chunk came before the data, so that case ends
            // here too.
            if (bits != 16 || channels < 1 || rate <= 0) {
                out.error = "the speech is not 16-bit PCM";
                return out;
            }
            const std::size_t frames = size / (2 * channels);
            // Source frames per output sample. At twice kSpeechRate the step is 2, so 1000 frames
            // give 500 samples, each taken from every second frame without interpolation.
            const double step = static_cast<double>(rate) / kSpeechRate;
            const std::size_t count = static_cast<std::size_t>(frames / step);
            out.samples.reserve(count);
            for (std::size_t i = 0; i < count; ++i) {
                const std::size_t f = static_cast<std::size_t>(i * step);
                float sum = 0;
                for (int c = 0; c < channels; ++c) {
                    sum += static_cast<std::int16_t>(U16(bytes, at + 8 + (f * channels + c) * 2)) /
                           32768.0f;
                }
                // Averaging the channels keeps the mono sample within the range of a single
                // channel.
                out.samples.push_back(sum / channels);
            }
            return out;
        }
        // RIFF chunks are padded to an even length, and the size field leaves the pad byte out: a
        // chunk of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    out.error = "the speech has no sound";
    return out;
}

}  // namespace

SpokenLine SpeakMandarin(const std::string& text) {
    static std::atomic<int> counter{0};
    // The process id separates programs running at once, and the atomic counter separates calls
    // within one program, so no two share a file.
    const fs::path wav =
        fs::temp_directory_path() /
        ("vestro-speech-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".wav");
    std::string wav_text = wav.string();
    // The argument array needs writable char pointers, so each argument lives in a named string
    // that lasts through the call.
    std::string program = "espeak-ng";
    std::string voice_flag = "-v";
    std::string voice = "cmn";
    std::string file_flag = "-w";
    std::string line = text;
    char* argv[] = {program.data(),  voice_flag.data(), voice.data(), file_flag.data(),
                    wav_text.data(), line.data(),       nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "espeak-ng", nullptr, nullptr, argv, environ) != 0) {
        return {{}, "cannot run espeak-ng (install the espeak-ng package)"};
    }
    int status = 0;
    // A signal can interrupt the wait before the child has ended; then it is simply repeated.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Read and removed before the exit status is checked, so a failed run leaves no file behind
    // either.
    std::ifstream in(wav, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::error_code ec;
    fs::remove(wav, ec);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return {{}, "espeak-ng failed on \"" + text + "\""};
    }
    return ReadWav(bytes);
}

// Scans the UTF-8 bytes from left to right, trying the swaps at each position. An arrow becomes a
// comma, which gives a pause; the other marks vanish.
std::string SpokenWords(const std::string& text) {
    static const std::pair<const char*, const char*> kSwaps[] = {
        {"“", ""}, {"”", ""}, {"→", "，"}, {"……", ""}, {"...", ""}, {"<b>", ""}, {"</b>", ""}};
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool swapped = false;
        for (const auto& [from, to] : kSwaps) {
            const std::string_view f = from;
            if (text.compare(i, f.size(), f) == 0) {
                out += to;
                i += f.size();
                swapped = true;
                break;
            }
        }
        if (swapped) {
            continue;
        }
        // "(F)": an access key in brackets.
        if (text[i] == '(' && i + 2 < text.size() && text[i + 2] == ')') {
            i += 3;
            continue;
        }
        out += text[i++];
    }
    return out;
}

// Replaces what is in the track instead of mixing with it, and does not enlarge it: `start` plus
// the number of samples copied must fit in `sound`.
void LaySpokenWords(std::vector<float>& sound, std::size_t start, std::size_t room,
                    const std::vector<float>& samples) {
    const std::size_t count = std::min(room, samples.size());
    const std::size_t fade = kSpeechRate / 20;
    for (std::size_t k = 0; k < count; ++k) {
        float gain = 0.9f;
        // Only speech that fills the whole room is faded, over its last twentieth of a second, so
        // that a cut does not click. The gain falls to 1/fade of its level at the last sample;
        // shorter speech keeps its own ending.
        if (count == room && k + fade > count) {
            gain *= static_cast<float>(count - k) / fade;
        }
        sound[start + k] = samples[k] * gain;
    }
}

}  // namespace content
