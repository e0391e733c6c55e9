/*
 * Converts waves to Ogg Vorbis bytes and back, all in memory. EncodeVorbis has Encode make a
 * stream, decodes it again to measure its real peak, and repeats with a lower gain while that peak
 * is too high. Encode hands the samples to libvorbis in blocks and passes the packets to Ogg, from
 * which Drain collects the pages. For decoding, Reader lets vorbisfile read a string as if it were
 * a file.
 */
#include "vorbis.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace bw::sound {
namespace {

// Vorbis's scale runs from -0.1 to 1; at 0.7 a listener cannot tell a sound from the one it was made from.
constexpr float kQuality = 0.7f;
// A peak this near full scale would clip once the decoder's rounding or the mixer's volume adds a little.
constexpr float kHighestPeak = 0.97f;
constexpr int kBlock = 4096;

/// Serial numbers only need to differ between streams that are chained into one file, which ours never are;
/// a fixed one keeps the build's output the same from run to run.
constexpr int kSerial = 0x62776d64;

void Drain(ogg_stream_state& stream, std::string& out, bool flush) {
    ogg_page page;
    // Without `flush`, a page comes out once Ogg has gathered enough for one; with it, whatever is
    // waiting is forced out.
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        out.append(reinterpret_cast<const char*>(page.header), page.header_len);
        out.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }
}

std::string Encode(const Wave& wave, float gain) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, static_cast<long>(wave.size()), kSampleRate, kQuality) != 0) {
        vorbis_info_clear(&info);
        throw std::runtime_error("the Vorbis encoder refused the sound's format");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, kSerial);

    std::string out;
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    Drain(stream, out, true);  // The audio starts on a page of its own, as players expect.

    // The first channel sets the length, so the wave needs at least one channel and the others
    // must be as long.
    const size_t frames = wave[0].size();
    for (size_t at = 0;;) {
        // Once the samples are used up this is 0, which gives one last pass that marks the end and
        // collects the remaining blocks.
        const size_t count = std::min<size_t>(kBlock, frames - at);
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (size_t channel = 0; channel < wave.size(); ++channel) {
                for (size_t i = 0; i < count; ++i) buffer[channel][i] = wave[channel][at + i] * gain;
            }
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));  // 0 marks the end.
        at += count;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // No packet is asked for here, because the bitrate manager below hands them out.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                Drain(stream, out, false);
            }
        }
        if (count == 0) break;
    }
    Drain(stream, out, true);

    // The block and the encoder state refer to `info`, so it is cleared last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

struct Reader {
    const std::string& bytes;
    size_t at = 0;

    static size_t Read(void* into, size_t size, size_t count, void* self) {
        Reader& reader = *static_cast<Reader*>(self);
        // Near the end fewer bytes are left than asked for; after that the result is 0, which
        // vorbisfile takes as the end.
        const size_t taken = std::min(size * count, reader.bytes.size() - reader.at);
        std::memcpy(into, reader.bytes.data() + reader.at, taken);
        reader.at += taken;
        return size ? taken / size : 0;
    }
};

}  // namespace

std::string EncodeVorbis(const Wave& wave) {
    float gain = 1;
    // Lossy coding can raise a peak above that of the source, so the decoded sound is what counts.
    // Each round starts from the original wave, so losses do not pile up.
    for (;;) {
        std::string bytes = Encode(wave, gain);
        const float peak = PeakOf(DecodeVorbis(bytes));
        if (peak <= kHighestPeak) return bytes;
        // The extra 0.99 makes up for peaks that do not shrink quite in step with the gain. A peak
        // of 1.2 gives 0.97 / 1.2 * 0.99, about 0.8.
        gain *= kHighestPeak / peak * 0.99f;
    }
}

Wave DecodeVorbis(const std::string& bytes) {
    Reader reader{bytes};
    OggVorbis_File file;
    // Without a seek function the stream is read from front to back; without a close function the
    // string stays its owner's business.
    const ov_callbacks callbacks{&Reader::Read, nullptr, nullptr, nullptr};
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0)
        throw std::runtime_error("not a Vorbis stream");
    const int channels = ov_info(&file, -1)->channels;
    Wave wave(channels);
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        // May give fewer frames than asked for. `pcm` points into the decoder's own memory, so the
        // samples are copied out before the next call.
        const long count = ov_read_float(&file, &pcm, kBlock, &section);
        if (count < 0) {
            ov_clear(&file);
            throw std::runtime_error("a damaged Vorbis stream");
        }
        if (count == 0) break;
        for (int channel = 0; channel < channels; ++channel)
            wave[channel].insert(wave[channel].end(), pcm[channel], pcm[channel] + count);
    }
    ov_clear(&file);
    return wave;
}

// A wave without samples gives 0.
float PeakOf(const Wave& wave) {
    float peak = 0;
    for (const Samples& samples : wave) {
        for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

void WriteFile(const std::string& bytes, const std::string& path) {
    // Flushing inside the condition brings a failed write to light here; the destructor would
    // swallow it.
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + path);
}

}  // namespace bw::sound
