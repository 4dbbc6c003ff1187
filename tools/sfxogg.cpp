// sfxogg: encodes sfxgen's WAV files (16-bit PCM) as Ogg Vorbis, the form the
// game ships them in. Usage: sfxogg IN.wav OUT.ogg
// The stream's serial number is fixed and the encoder is deterministic, so the
// same WAV gives the same bytes each time (tests/cross/arm64-check.sh compares
// the encoding of sfxgen's output with assets/sounds).
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Quality -0.1 .. 1: small, clean enough for chiptune-like effects and loops.
constexpr float kQuality = 0.2f;
constexpr int kSerial = 0x7131;

// Filled by readWav and read by encode. encode divides by channels, so it must be above zero,
// which readWav checks before it reports success.
struct Pcm {
    int channels = 0;
    long rate = 0;
    std::vector<int16_t> samples;  // interleaved
};

// The top byte is widened to unsigned before the shift, since 0x80 or more moved up 24 bits would
// not fit a signed int. Bytes 44 AC 00 00 give 0xAC44, or 44100.
uint32_t le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

// Each failing return uses the comma operator to set why and then yield false. A file that can't
// be opened reads as empty and so fails the RIFF test.
bool readWav(const std::string& path, Pcm& out, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> b{std::istreambuf_iterator<char>(in), {}};
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return why = "not a RIFF WAVE file", false;
    bool fmt = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        uint32_t size = le32(b.data() + at + 4);
        const uint8_t* body = b.data() + at + 8;
        // Must come before any read through body, as size is taken straight from the file.
        if (at + 8 + size > b.size()) return why = "a chunk runs past the end", false;
        // The fields used end at byte 16. A shorter format chunk is skipped like an unknown one.
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && size >= 16) {
            if (le16(body) != 1 || le16(body + 14) != 16) return why = "not 16-bit PCM", false;
            out.channels = le16(body + 2);
            out.rate = static_cast<long>(le32(body + 4));
            fmt = true;
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            if (!fmt) return why = "data before its format", false;
            // An odd last byte is dropped: size 5 gives 2 samples.
            out.samples.resize(size / 2);
            for (std::size_t i = 0; i < out.samples.size(); ++i) out.samples[i] = static_cast<int16_t>(le16(body + 2 * i));
            return out.channels > 0 || (why = "no channels", false);
        }
        // Chunks are padded to even length, so a size of 5 advances 8 + 5 + 1 = 14 bytes.
        at += 8 + size + (size & 1);
    }
    return why = "no data chunk", false;
}

bool encode(const Pcm& pcm, const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, pcm.channels, pcm.rate, kQuality) != 0) {
        std::fclose(f);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, kSerial);
    ogg_packet h, hc, hb;
    vorbis_analysis_headerout(&vd, &vc, &h, &hc, &hb);
    // The three headers must enter the stream first and in this order. The flush below forces them
    // out, so audio starts on a new page.
    ogg_stream_packetin(&os, &h);
    ogg_stream_packetin(&os, &hc);
    ogg_stream_packetin(&os, &hb);
    ogg_page og;
    bool ok = true;
    auto put = [&](const ogg_page& p) {
        // Once a write fails, ok stays false and later pages are skipped, while encoding runs on
        // to the cleanup.
        ok = ok && std::fwrite(p.header, 1, p.header_len, f) == std::size_t(p.header_len) &&
             std::fwrite(p.body, 1, p.body_len, f) == std::size_t(p.body_len);
    };
    while (ogg_stream_flush(&os, &og)) put(og);

    const long frames = static_cast<long>(pcm.samples.size()) / pcm.channels;
    constexpr long kBlock = 1024;
    // With 1250 frames the passes take 1024, then 226, then 0; the last one ends the stream.
    for (long done = 0;;) {
        long n = std::min(kBlock, frames - done);
        if (n > 0) {
            float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            // Splits interleaved samples into one buffer per channel, scaled to -1 up to just
            // under 1: 16384 becomes 0.5.
            for (long i = 0; i < n; ++i)
                for (int c = 0; c < pcm.channels; ++c) buf[c][i] = pcm.samples[(done + i) * pcm.channels + c] / 32768.0f;
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            done += n;
        } else {
            vorbis_analysis_wrote(&vd, 0);  // the end of the stream
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og)) put(og);
            }
        }
        // Tested only after the drain above, so the blocks released by the end mark are still
        // written.
        if (n <= 0) break;
    }
    while (ogg_stream_flush(&os, &og)) put(og);
    // vi is cleared last because the encoder state refers to it.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    // fclose comes first so that it runs even when ok is false; it can also report a failure to
    // write buffered data.
    return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: sfxogg IN.wav OUT.ogg\n");
        return 2;
    }
    Pcm pcm;
    std::string why;
    if (!readWav(argv[1], pcm, why)) {
        std::fprintf(stderr, "sfxogg: %s: %s\n", argv[1], why.c_str());
        return 1;
    }
    // Reached only with a parsed WAV, so a bad input leaves an existing output file untouched.
    if (!encode(pcm, argv[2])) {
        std::fprintf(stderr, "sfxogg: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
