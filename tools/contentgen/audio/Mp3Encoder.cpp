#include "tools/contentgen/audio/SoundBank.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>

namespace contentgen {

std::vector<unsigned char> encodeMp3(const Track& track, int kbps, std::string& error) {
    lame_t lame = lame_init();
    if (!lame) {
        error = "lame_init failed";
        return {};
    }
    lame_set_in_samplerate(lame, track.sampleRate());
    lame_set_out_samplerate(lame, track.sampleRate());
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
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
    int written = lame_encode_buffer(lame, pcm.data(), nullptr, static_cast<int>(pcm.size()), mp3.data(),
                                     static_cast<int>(mp3.size()));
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

}  // namespace contentgen
