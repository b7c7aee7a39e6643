// Writes WAV by hand and MP3 through LAME.
#include "bake/sound/Formats.h"

#include "bake/sound/Track.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace bake::sound {
namespace {

constexpr float kMp3Quality = 2; // 0 is the best, 9 the smallest

template <typename Integer>
void appendLittleEndian(std::string& bytes, Integer value) {
    for (std::size_t byte = 0; byte < sizeof value; ++byte) {
        bytes.push_back(static_cast<char>(value >> (8 * byte)));
    }
}

std::string riffChunk(std::string_view name, const std::string& content) {
    std::string chunk(name);
    appendLittleEndian(chunk, static_cast<std::uint32_t>(content.size()));
    return chunk + content;
}

/// LAME reports failure as a negative result.
int checked(int result) {
    if (result < 0) {
        throw std::runtime_error("the MP3 encoder failed with code " + std::to_string(result));
    }
    return result;
}

using Mp3Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

Mp3Encoder openMp3Encoder() {
    Mp3Encoder lame(lame_init(), &lame_close);
    if (!lame) {
        throw std::runtime_error("cannot start the MP3 encoder");
    }
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_VBR(lame.get(), vbr_default);
    lame_set_VBR_quality(lame.get(), kMp3Quality);
    lame_set_bWriteVbrTag(lame.get(), 1);
    checked(lame_init_params(lame.get()));
    return lame;
}

} // namespace

std::string toWav(const Samples& samples) {
    constexpr int kBytesPerSample = 2;

    std::string format;
    appendLittleEndian<std::uint16_t>(format, 1); // plain PCM
    appendLittleEndian<std::uint16_t>(format, 1); // channels
    appendLittleEndian<std::uint32_t>(format, kSampleRate);
    appendLittleEndian<std::uint32_t>(format, kSampleRate * kBytesPerSample);
    appendLittleEndian<std::uint16_t>(format, kBytesPerSample);
    appendLittleEndian<std::uint16_t>(format, kBytesPerSample * 8);

    std::string data;
    for (const float sample : samples) {
        appendLittleEndian(data, static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX)));
    }
    return riffChunk("RIFF", "WAVE" + riffChunk("fmt ", format) + riffChunk("data", data));
}

std::string toMp3(const Samples& samples) {
    // Every new encoder rewrites tables that all of them share, so only one may be alive at a time.
    static std::mutex lameInUse;
    const std::scoped_lock lock(lameInUse);
    const Mp3Encoder lame = openMp3Encoder();

    // The worst case that LAME documents: 1.25 bytes a sample and 7200 more, then 7200 for the flush.
    const int count = static_cast<int>(samples.size());
    const int capacity = count + count / 4 + 2 * 7200;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(capacity));
    int size =
        checked(lame_encode_buffer_ieee_float(lame.get(), samples.data(), nullptr, count, bytes.data(), capacity));
    size += checked(lame_encode_flush(lame.get(), bytes.data() + size, capacity - size));

    // The stream opens with a blank frame, kept for the tag because its numbers are only known now.
    if (lame_get_lametag_frame(lame.get(), bytes.data(), bytes.size()) == 0) {
        throw std::runtime_error("the MP3 encoder wrote no info tag");
    }
    return std::string(bytes.begin(), bytes.begin() + size);
}

} // namespace bake::sound
