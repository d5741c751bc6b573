#include "tools/contentgen/audio/SoundBank.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace contentgen {

std::vector<unsigned char> encodeMp3(const Track& track, int kbps, std::string& error) {
    lame_t lame = lame_init();
    if (!lame) {
        error = "lame_init failed";
        return {};
    }
    lame_set_in_samplerate(lame, track.sampleRate());
    lame_set_out_samplerate(lame, track.sampleRate());
    const bool stereo = track.channels() == 2;
    lame_set_num_channels(lame, stereo ? 2 : 1);
    lame_set_mode(lame, stereo ? JOINT_STEREO : MONO);
    lame_set_brate(lame, kbps);
    lame_set_quality(lame, 5);
    // No ID3 tags: they would only add text that the game never reads.
    lame_set_write_id3tag_automatic(lame, 0);
    // The first frame carries the LAME tag: it tells the decoder the
    // encoder's delay and padding, so that a track plays (and loops) without
    // the silence around its samples.
    lame_set_bWriteVbrTag(lame, 1);
    if (lame_init_params(lame) < 0) {
        error = "lame_init_params failed";
        lame_close(lame);
        return {};
    }
    const std::vector<float>& samples = track.samples();
    std::vector<short> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
        return static_cast<short>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    std::vector<unsigned char> mp3(pcm.size() * 5 / 4 + 7200 + 16384);
    const int frames = static_cast<int>(pcm.size()) / track.channels();
    int written = stereo ? lame_encode_buffer_interleaved(lame, pcm.data(), frames, mp3.data(), static_cast<int>(mp3.size()))
                         : lame_encode_buffer(lame, pcm.data(), nullptr, frames, mp3.data(), static_cast<int>(mp3.size()));
    int flushed = written >= 0 ? lame_encode_flush(lame, mp3.data() + written, static_cast<int>(mp3.size()) - written) : -1;
    // The encoder left room for the tag at the start of the stream; now that
    // it knows the padding it fills that frame in.
    unsigned char tag[2880];
    const std::size_t tagSize = flushed >= 0 ? lame_get_lametag_frame(lame, tag, sizeof tag) : 0;
    lame_close(lame);
    if (written < 0 || flushed < 0 || tagSize == 0 || tagSize > static_cast<std::size_t>(written + flushed)) {
        error = "mp3 encoding failed";
        return {};
    }
    std::copy(tag, tag + tagSize, mp3.begin());
    mp3.resize(static_cast<std::size_t>(written + flushed));
    return mp3;
}

double decodedPeak(const std::vector<unsigned char>& mp3) {
    // LAME's decoder fills shared tables when it starts: one decode at a
    // time across the generator's threads.
    static std::mutex decoding;
    const std::lock_guard<std::mutex> lock(decoding);
    hip_t hip = hip_decode_init();
    if (!hip) return -1;
    // The decoder gives a frame out only once more of the stream has come,
    // so the stream is fed twice: the second copy brings out the first's
    // last frames (its own first frame, the encoder's tag, is silent).
    std::vector<unsigned char> input(mp3);
    input.insert(input.end(), mp3.begin(), mp3.end());
    // A call decodes at most one frame (1152 samples a channel).
    std::vector<short> left(1152), right(1152);
    constexpr std::size_t kChunk = 512;
    int peak = -1;
    for (std::size_t at = 0; at < input.size(); at += kChunk) {
        const std::size_t length = std::min(kChunk, input.size() - at);
        int decoded = hip_decode1(hip, input.data() + at, length, left.data(), right.data());
        while (decoded > 0) {
            for (int i = 0; i < decoded; ++i) peak = std::max({peak, std::abs(int(left[i])), std::abs(int(right[i]))});
            decoded = hip_decode1(hip, nullptr, 0, left.data(), right.data());
        }
        if (decoded < 0) break;
    }
    hip_decode_exit(hip);
    return peak < 0 ? -1 : peak / 32768.0;
}

std::vector<unsigned char> masteredMp3(const Track& dry, double loudnessDb, int kbps, std::string& error) {
    double ceiling = Track::kDefaultCeiling;
    std::vector<unsigned char> mp3;
    for (int attempt = 0; attempt < 4; ++attempt) {
        Track track = dry;
        track.setLoudness(loudnessDb, ceiling);
        mp3 = encodeMp3(track, kbps, error);
        if (mp3.empty()) return mp3;
        const double peak = decodedPeak(mp3);
        if (peak < 0) {
            error = "the encoded sound does not decode";
            return {};
        }
        if (peak <= kMostDecodedPeak) return mp3;
        ceiling *= 0.99 * kMostDecodedPeak / peak;
    }
    error = "the encoded sound still peaks over -1 dBFS after four tries";
    return {};
}

}  // namespace contentgen
