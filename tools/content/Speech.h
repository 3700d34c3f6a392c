#pragma once
// Mandarin speech for the lessons: a line of text spoken by espeak-ng's "cmn" voice, as mono
// samples at the lessons' sound rate.

#include <string>
#include <vector>

namespace content {

inline constexpr int kSpeechRate = 22050;

struct SpokenLine {
    std::vector<float> samples;  // mono, kSpeechRate per second, -1 .. 1
    std::string error;           // empty on success
};

// Words as they are read out: no quotes, arrows, access keys in brackets ("(F)"), ellipses or
// markup.
std::string SpokenWords(const std::string& text);

// Lays the spoken `samples` into `sound` from `start`, at most `room` of them, at nine tenths of
// their loudness; words longer than the room are cut short with a fade of a twentieth of a second.
void LaySpokenWords(std::vector<float>& sound, std::size_t start, std::size_t room,
                    const std::vector<float>& samples);

// Runs espeak-ng (no shell: the text is one argument) into a temporary WAV file and reads it.
SpokenLine SpeakMandarin(const std::string& text);

}  // namespace content
