// sfxgen: writes the game's sound effects and music loops as 16-bit mono
// 22050 Hz WAV files into the folder given as the first argument.
// Everything is synthesised from fixed parameters and fixed noise seeds, so
// the output is identical on every run and every machine.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Samples per second, used both to turn seconds into sample counts and in the WAV header, so pitch
// and length stay right if it changes. A tenth of a second is 2205 samples.
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<float>;

// --- oscillators --------------------------------------------------------

enum class Wave { Square, Triangle, Saw, Sine, Noise };

// A small generator of its own, so the noise depends on nothing but the seed. Zero is replaced by
// 1 because xorshift can never leave a zero state and would give the same value for ever.
struct Rng {
    std::uint32_t s;
    explicit Rng(std::uint32_t seed) : s(seed ? seed : 1u) {}
    float next() {  // xorshift32, uniform in [-1, 1)
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        // Dividing by 2^31 maps the 32-bit state to 0..2, and the subtraction centres it on zero:
        // a state of 2^30 gives 0.5 - 1 = -0.5.
        return static_cast<float>(s) / 2147483648.0f - 1.0f;
    }
};

// PolyBLEP correction keeps the square and saw edges from aliasing harshly.
double blep(double t, double dt) {
    // Just after an edge, t is rescaled from 0..dt to 0..1 and the result climbs from -1 to 0.
    // With dt = 0.1 and t = 0.05 it is 1 - 0.25 - 1 = -0.25. Added to a square that has just risen
    // to 1, it starts the new level at the middle of the jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    // Just before the edge, t is rescaled to -1..0 and the result climbs from 0 to 1, which lifts
    // the old level of -1 to the same middle. dt must be above zero in both branches; Osc::step
    // sees to that.
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    // Samples further than dt from the edge are left as they are.
    return 0.0;
}

// One voice that keeps its place between samples: phase is the position within the cycle, from 0
// up to but not including 1. A new Osc starts at phase 0, and noise stays at 0 until the first
// cycle has ended and a value has been drawn.
struct Osc {
    Wave wave = Wave::Square;
    double duty = 0.5;
    double phase = 0.0;
    Rng rng{1};
    float held = 0.0f;

    float step(double freq) {
        // dt is the part of a cycle that one sample covers. The upper limit of half a cycle is the
        // highest pitch the sample rate can carry, and it also means that taking 1 off the phase
        // once is enough to bring it back in range.
        double dt = std::clamp(freq / kRate, 1e-6, 0.5);
        double v = 0.0;
        switch (wave) {
        case Wave::Square: {
            v = phase < duty ? 1.0 : -1.0;
            v += blep(phase, dt);
            // The square falls at phase = duty, so t2 is the phase counted from that edge and
            // wrapped into 0..1. With duty 0.25 and phase 0.1 it is -0.15 + 1 = 0.85. The
            // correction is subtracted here because this edge goes down.
            double t2 = phase - duty;
            if (t2 < 0.0) t2 += 1.0;
            v -= blep(t2, dt);
            break;
        }
        // Runs from -1 at phase 0 up to 1 at phase 0.5 and back. It has corners but no jumps, so
        // it needs no edge correction.
        case Wave::Triangle: v = 1.0 - 4.0 * std::abs(phase - 0.5); break;
        // The saw climbs through the cycle and drops from 1 to -1 at the wrap, hence the minus
        // sign before the correction.
        case Wave::Saw: v = 2.0 * phase - 1.0 - blep(phase, dt); break;
        case Wave::Sine: v = std::sin(2.0 * kPi * phase); break;
        case Wave::Noise:
            // sample-and-hold noise: the "frequency" sets how grainy it is
            v = held;
            break;
        }
        phase += dt;
        if (phase >= 1.0) {
            phase -= 1.0;
            // A new random value is drawn once per cycle and held until the next. At 2205 Hz it
            // lasts about ten samples, at 11025 Hz two, so a higher frequency gives a brighter
            // hiss.
            if (wave == Wave::Noise) held = rng.next();
        }
        return static_cast<float>(v);
    }
};

// --- a tone: one oscillator with a pitch sweep and an envelope -----------

struct Tone {
    Wave wave = Wave::Square;
    double f0 = 440.0, f1 = 440.0;  // exponential sweep from f0 to f1
    double start = 0.0, dur = 0.1;  // seconds
    double vol = 0.5;
    double attack = 0.004, decay = 0.05, sustain = 0.7, release = 0.05;
    double duty = 0.5;
    double vib_rate = 0.0, vib_depth = 0.0;  // Hz, fraction of pitch
    std::uint32_t seed = 7;
};

// Gives the loudness at x seconds into the tone: up to 1 in the attack, down to sustain in the
// decay, then level. The release only scales that curve, so a tone that ends inside its decay
// fades from the level it has reached. With attack 0.004, decay 0.2, sustain 0.3 and dur 0.05 that
// is about 0.84, not 0.3.
double envelope(const Tone& t, double x) {
    if (x < 0.0) return 0.0;
    double e;
    if (x < t.attack) e = x / t.attack;
    else if (x < t.attack + t.decay) e = 1.0 - (1.0 - t.sustain) * (x - t.attack) / t.decay;
    else e = t.sustain;
    if (x > t.dur) {
        // r falls from 1 to 0 over the release and is squared, so halfway through only a quarter
        // of the level is left. The test for r > 0 is needed because the square of a negative r
        // would grow again.
        double r = 1.0 - (x - t.dur) / t.release;
        e *= r > 0.0 ? r * r : 0.0;
    }
    return e;
}

// Mixes a tone into buf. With wrap=true samples past the end come round to
// the start, so a music loop's last notes ring into its first bar.
void mix(Buffer& buf, const Tone& t, bool wrap = false) {
    // A fresh oscillator for each tone, so equal parameters give equal samples wherever the tone
    // is placed.
    Osc osc;
    osc.wave = t.wave;
    osc.duty = t.duty;
    osc.rng = Rng(t.seed);
    // Each start is rounded to a sample from its own time in seconds, so rounding errors do not
    // add up over a long score.
    const long first = std::lround(t.start * kRate);
    const long count = std::lround((t.dur + t.release) * kRate);
    const long size = static_cast<long>(buf.size());
    const double ratio = t.f1 / t.f0;
    for (long i = 0; i < count; ++i) {
        double x = static_cast<double>(i) / kRate;
        // k reaches 1 at dur and stays there, so the pitch holds at f1 during the release.
        double k = std::min(1.0, x / t.dur);
        // The sweep goes by equal ratios, not equal steps in Hz. From 280 to 760 Hz the halfway
        // pitch is the square root of 280 * 760, about 461 Hz, where a straight line would give
        // 520.
        double freq = t.f0 * std::pow(ratio, k);
        if (t.vib_rate > 0.0) freq *= 1.0 + t.vib_depth * std::sin(2.0 * kPi * t.vib_rate * x);
        float s = osc.step(freq) * static_cast<float>(t.vol * envelope(t, x));
        long at = first + i;
        // With size 100, position 103 comes round to 3. Wrapping needs a buffer that is not empty,
        // as size is the divisor. Without wrapping, the part of the tone past the end is dropped.
        if (wrap) at %= size;
        else if (at >= size) break;
        // Tones are added to what is there already, so the sum may go beyond 1 until normalize
        // brings it back.
        buf[static_cast<std::size_t>(at)] += s;
    }
}

// Silence of the given length to mix into; 0.24 s makes 5292 samples.
Buffer make(double seconds) { return Buffer(static_cast<std::size_t>(std::lround(seconds * kRate)), 0.0f); }

// One-pole low-pass, used to soften noise and the calmer music. For a loop
// the filter is first run once to learn the state it has at the loop's end,
// so the filtered loop joins without a step.
void lowpass(Buffer& b, double cutoff, bool loop = false) {
    // The share of the distance to the input that the output moves in each sample. A cutoff of 400
    // Hz gives about 0.11, a strong smoothing; higher cutoffs bring it closer to 1, where the
    // sound passes almost unchanged.
    double a = 1.0 - std::exp(-2.0 * kPi * cutoff / kRate);
    double y = 0.0;
    // This pass only moves y and leaves the samples alone. Run it on loops only: an effect that
    // starts from silence has to start with y = 0.
    if (loop)
        for (float s : b) y += a * (s - y);
    for (auto& s : b) {
        y += a * (s - y);
        s = static_cast<float>(y);
    }
}

// Scales the loudest sample to peak, up as well as down, so the vol values within one sound set
// only the balance between its tones. A buffer peaking at 0.2 is multiplied by 4.45 to reach 0.89.
void normalize(Buffer& b, double peak) {
    float m = 0.0f;
    for (float s : b) m = std::max(m, std::abs(s));
    // Silence has no peak to divide by and is left as it is.
    if (m <= 0.0f) return;
    float k = static_cast<float>(peak / m);
    for (auto& s : b) s *= k;
}

// Short fades at both ends so effects never start or stop with a click.
void fade_ends(Buffer& b, double in_s, double out_s) {
    // The lengths are capped at the buffer's size, so a very short sound cannot be indexed outside
    // its range. At this rate 0.001 s is 22 samples and 0.01 s is 220; the first and last samples
    // become exactly 0.
    auto n_in = std::min(b.size(), static_cast<std::size_t>(in_s * kRate));
    auto n_out = std::min(b.size(), static_cast<std::size_t>(out_s * kRate));
    for (std::size_t i = 0; i < n_in; ++i) b[i] *= static_cast<float>(i) / n_in;
    for (std::size_t i = 0; i < n_out; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / n_out;
}

// Returns false both when the file cannot be opened and when the stream has failed by the end of
// the writes.
bool write_wav(const std::filesystem::path& p, const Buffer& b) {
    std::ofstream out(p, std::ios::binary);
    if (!out) return false;
    // WAV numbers are stored low byte first. Writing them byte by byte keeps the file the same
    // whatever the byte order of the machine.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](std::uint16_t v) {
        out.put(static_cast<char>(v & 0xff));
        out.put(static_cast<char>(v >> 8));
    };
    const std::uint32_t data = static_cast<std::uint32_t>(b.size() * 2);
    out.write("RIFF", 4);
    // The size field counts what follows it: 36 bytes of header and the samples. For 0.1 s that is
    // 2205 samples, 4410 bytes of data and 4446 here.
    u32(36 + data);
    out.write("WAVEfmt ", 8);
    // Length of the format block, which is the eight fields' worth of bytes from here to the
    // "data" mark.
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    // Bytes per second, then bytes per sample, then bits per sample. All three follow from 16-bit
    // mono and have to change together with the two-byte samples written below.
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(data);
    for (float s : b) {
        // Clamping comes first, as a value beyond 1 would otherwise wrap round to the opposite
        // sign in 16 bits. Scaling by 32767 gives -32767..32767, so both signs have the same
        // range.
        long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    return static_cast<bool>(out);
}

// --- notes ---------------------------------------------------------------

double note_freq(const std::string& n) {
    // Semitones above C within one octave. A letter that is not listed makes at() throw, and a
    // name without an octave number makes stoi throw, so a typing error in a score stops the
    // program.
    static const std::map<char, int> base{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    int semi = base.at(n[0]);
    std::size_t i = 1;
    if (i < n.size() && n[i] == '#') { ++semi; ++i; }
    else if (i < n.size() && n[i] == 'b') { --semi; ++i; }
    int octave = std::stoi(n.substr(i));
    // MIDI numbering, where C4 is 60 and A4 is 12 * 5 + 9 = 69. A flat may step below its octave:
    // Cb4 becomes 59, the same as B3.
    int midi = 12 * (octave + 1) + semi;
    // Twelve semitones double the frequency, counted from A4 = 440 Hz. C5 is number 72, three
    // semitones up, about 523 Hz.
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// --- effects -------------------------------------------------------------

constexpr double kFxPeak = 0.89;     // about -1 dBFS: effects are punchy
constexpr double kMusicPeak = 0.5;   // about -6 dBFS: music sits under them

Buffer fx_jump() {
    // Two voices an octave apart rise together. The longer one ends at 0.16 + 0.06 = 0.22 s,
    // inside the buffer; a longer dur or release needs a longer make().
    Buffer b = make(0.24);
    mix(b, {.wave = Wave::Square, .f0 = 280, .f1 = 760, .dur = 0.16, .vol = 0.6, .decay = 0.12, .sustain = 0.4, .release = 0.06, .duty = 0.25});
    mix(b, {.wave = Wave::Triangle, .f0 = 140, .f1 = 380, .dur = 0.14, .vol = 0.4, .release = 0.05});
    return b;
}

Buffer fx_coin() {
    Buffer b = make(0.36);
    mix(b, {.wave = Wave::Square, .f0 = 988, .f1 = 988, .dur = 0.06, .vol = 0.5, .sustain = 0.9, .release = 0.01, .duty = 0.5});
    // Starts as the first note's dur ends, so the two join without a gap, and the long release
    // lets this one ring.
    mix(b, {.wave = Wave::Square, .f0 = 1319, .f1 = 1319, .start = 0.06, .dur = 0.05, .vol = 0.5, .decay = 0.2, .sustain = 0.3, .release = 0.22, .duty = 0.5});
    return b;
}

Buffer fx_hurt() {
    Buffer b = make(0.34);
    mix(b, {.wave = Wave::Square, .f0 = 420, .f1 = 110, .dur = 0.26, .vol = 0.55, .decay = 0.2, .sustain = 0.5, .release = 0.06, .duty = 0.3});
    // The noise is over by 0.17 s, so it roughens the blow and leaves the falling tone to finish
    // alone.
    mix(b, {.wave = Wave::Noise, .f0 = 6000, .f1 = 1500, .dur = 0.12, .vol = 0.45, .decay = 0.1, .sustain = 0.2, .release = 0.05, .seed = 11});
    return b;
}

Buffer fx_death() {
    Buffer b = make(1.1);
    const char* notes[] = {"E5", "C5", "A4", "F4"};
    for (int i = 0; i < 4; ++i) {
        double f = note_freq(notes[i]);
        // Notes start every 0.12 s and last 0.13 s with their release, so each just overlaps the
        // next, while its pitch sags by 3 percent.
        mix(b, {.wave = Wave::Square, .f0 = f, .f1 = f * 0.97, .start = 0.12 * i, .dur = 0.1, .vol = 0.45, .sustain = 0.8, .release = 0.03, .duty = 0.5});
    }
    // The closing slide ends at 0.5 + 0.5 + 0.1 = 1.1 s, exactly the buffer's length.
    mix(b, {.wave = Wave::Triangle, .f0 = 330, .f1 = 70, .start = 0.5, .dur = 0.5, .vol = 0.7, .decay = 0.1, .sustain = 0.8, .release = 0.1,
            .vib_rate = 9, .vib_depth = 0.04});
    return b;
}

Buffer fx_lose() {
    Buffer b = make(1.2);
    const char* notes[] = {"G4", "F#4", "F4", "E4"};
    const double len[] = {0.22, 0.22, 0.22, 0.45};
    // Running start time, needed because the last note is longer than the others: the notes begin
    // at 0, 0.22, 0.44 and 0.66 s.
    double t = 0.0;
    for (int i = 0; i < 4; ++i) {
        double f = note_freq(notes[i]);
        // Only the last note slides down and wavers. For the others the vibrato rate is 0, which
        // switches vibrato off in mix whatever the depth.
        mix(b, {.wave = Wave::Saw, .f0 = f, .f1 = i == 3 ? f * 0.94 : f, .start = t, .dur = len[i] - 0.03, .vol = 0.35, .attack = 0.02,
                .sustain = 0.8, .release = 0.06, .vib_rate = i == 3 ? 6.0 : 0.0, .vib_depth = 0.02});
        mix(b, {.wave = Wave::Triangle, .f0 = f / 2, .f1 = f / 2, .start = t, .dur = len[i] - 0.03, .vol = 0.4, .release = 0.06});
        t += len[i];
    }
    lowpass(b, 3500);
    return b;
}

Buffer fx_shot() {
    Buffer b = make(0.16);
    mix(b, {.wave = Wave::Square, .f0 = 1400, .f1 = 180, .dur = 0.1, .vol = 0.5, .decay = 0.08, .sustain = 0.3, .release = 0.04, .duty = 0.25});
    // As the noise frequency falls from 9000 to 2000 Hz, each random value is held longer, so the
    // hiss gets darker along with the tone.
    mix(b, {.wave = Wave::Noise, .f0 = 9000, .f1 = 2000, .dur = 0.06, .vol = 0.5, .decay = 0.05, .sustain = 0.2, .release = 0.04, .seed = 23});
    return b;
}

Buffer fx_diamond() {
    Buffer b = make(0.7);
    const char* notes[] = {"C6", "E6", "G6", "C7", "E7"};
    for (int i = 0; i < 5; ++i) {
        double f = note_freq(notes[i]);
        // A new note comes every 0.05 s but rings for 0.3 s after its dur, so the five pile up
        // into a chord.
        mix(b, {.wave = Wave::Triangle, .f0 = f, .f1 = f, .start = 0.05 * i, .dur = 0.05, .vol = 0.55, .decay = 0.1, .sustain = 0.5, .release = 0.3});
        mix(b, {.wave = Wave::Square, .f0 = f * 2, .f1 = f * 2, .start = 0.05 * i, .dur = 0.02, .vol = 0.12, .release = 0.1, .duty = 0.125});
    }
    mix(b, {.wave = Wave::Sine, .f0 = note_freq("C7"), .f1 = note_freq("C7"), .start = 0.25, .dur = 0.2, .vol = 0.3, .decay = 0.1,
            .sustain = 0.6, .release = 0.2, .vib_rate = 14, .vib_depth = 0.01});
    return b;
}

Buffer fx_pickup() {
    Buffer b = make(0.34);
    mix(b, {.wave = Wave::Triangle, .f0 = 520, .f1 = 1040, .dur = 0.12, .vol = 0.6, .sustain = 0.9, .release = 0.02});
    // Takes over where the first sweep stops. Both rise by an octave, this one half as high again:
    // 780 is 1.5 times 520.
    mix(b, {.wave = Wave::Square, .f0 = 780, .f1 = 1560, .start = 0.12, .dur = 0.12, .vol = 0.35, .decay = 0.1, .sustain = 0.5, .release = 0.08, .duty = 0.25});
    return b;
}

Buffer fx_spring() {
    Buffer b = make(0.5);
    // The vibrato swings the rising pitch by 12 percent either way, 18 times a second, which makes
    // the wobble of the spring.
    mix(b, {.wave = Wave::Triangle, .f0 = 180, .f1 = 620, .dur = 0.4, .vol = 0.8, .decay = 0.3, .sustain = 0.3, .release = 0.08,
            .vib_rate = 18, .vib_depth = 0.12});
    mix(b, {.wave = Wave::Square, .f0 = 90, .f1 = 310, .dur = 0.2, .vol = 0.2, .decay = 0.15, .sustain = 0.2, .release = 0.05, .duty = 0.5});
    return b;
}

Buffer fx_click() {
    Buffer b = make(0.1);
    // The attack is 0.001 s instead of the default 0.004, as the whole tone is so short that a
    // slower start would blunt it.
    mix(b, {.wave = Wave::Square, .f0 = 1100, .f1 = 900, .dur = 0.025, .vol = 0.5, .attack = 0.001, .decay = 0.02, .sustain = 0.3, .release = 0.03, .duty = 0.5});
    mix(b, {.wave = Wave::Noise, .f0 = 11000, .f1 = 11000, .dur = 0.01, .vol = 0.3, .attack = 0.001, .decay = 0.008, .sustain = 0.1, .release = 0.01, .seed = 5});
    return b;
}

Buffer fx_buy() {
    Buffer b = make(0.62);
    // The two notes of fx_coin, played twice in quick succession and 0.1 s apart.
    for (int i = 0; i < 2; ++i) {
        double t = 0.1 * i;
        mix(b, {.wave = Wave::Square, .f0 = 988, .f1 = 988, .start = t, .dur = 0.05, .vol = 0.4, .sustain = 0.9, .release = 0.01});
        mix(b, {.wave = Wave::Square, .f0 = 1319, .f1 = 1319, .start = t + 0.05, .dur = 0.04, .vol = 0.4, .decay = 0.1, .sustain = 0.4, .release = 0.08});
    }
    const char* notes[] = {"G5", "C6", "E6", "G6"};
    for (int i = 0; i < 4; ++i) {
        double f = note_freq(notes[i]);
        // The last note's release would run to 0.65 s. mix drops what lies past the buffer's 0.62
        // s, when little of the note is left, and the fade in main closes the end.
        mix(b, {.wave = Wave::Triangle, .f0 = f, .f1 = f, .start = 0.24 + 0.06 * i, .dur = 0.05, .vol = 0.5, .sustain = 0.6, .release = 0.18});
    }
    return b;
}

Buffer fx_gate() {
    Buffer b = make(1.2);
    // heavy rumble of the doors
    Buffer rumble = make(1.2);
    mix(rumble, {.wave = Wave::Noise, .f0 = 900, .f1 = 500, .dur = 0.7, .vol = 0.9, .attack = 0.05, .decay = 0.2, .sustain = 0.8, .release = 0.2, .seed = 31});
    // The rumble has a buffer of its own so that this low cutoff does not dull the fanfare. Both
    // buffers have the same length, which the loop below relies on.
    lowpass(rumble, 400);
    for (std::size_t i = 0; i < b.size(); ++i) b[i] += 1.6f * rumble[i];
    mix(b, {.wave = Wave::Square, .f0 = 70, .f1 = 55, .dur = 0.7, .vol = 0.25, .attack = 0.05, .decay = 0.2, .sustain = 0.7, .release = 0.2, .duty = 0.5});
    // and a bright fanfare when they stand open
    const char* notes[] = {"C5", "E5", "G5", "C6"};
    for (int i = 0; i < 4; ++i) {
        double f = note_freq(notes[i]);
        double dur = i == 3 ? 0.25 : 0.07;
        // The fanfare begins at 0.62 s, while the doors still sound; they release from 0.7 s and
        // are silent at 0.9 s.
        mix(b, {.wave = Wave::Square, .f0 = f, .f1 = f, .start = 0.62 + 0.08 * i, .dur = dur, .vol = 0.35, .sustain = 0.7, .release = 0.12, .duty = 0.25});
    }
    return b;
}

// A wooden box bursting: a dry crack, then the pieces clattering down.
Buffer fx_box_break() {
    Buffer b = make(0.42);
    mix(b, {.wave = Wave::Noise, .f0 = 5000, .f1 = 1800, .dur = 0.07, .vol = 0.8, .attack = 0.001, .decay = 0.05, .sustain = 0.3, .release = 0.04, .seed = 41});
    mix(b, {.wave = Wave::Square, .f0 = 210, .f1 = 90, .dur = 0.09, .vol = 0.45, .attack = 0.001, .decay = 0.06, .sustain = 0.3, .release = 0.04, .duty = 0.3});
    // Uneven gaps keep the pieces from sounding like a rhythm. Each one is quieter than the last,
    // 0.35 down to 0.2, starts at a lower pitch and has its own seed, so no two are alike.
    const double at[] = {0.12, 0.19, 0.25, 0.33};
    for (int i = 0; i < 4; ++i)
        mix(b, {.wave = Wave::Noise, .f0 = 2600.0 - 300.0 * i, .f1 = 1400, .start = at[i], .dur = 0.025, .vol = 0.35 - 0.05 * i, .attack = 0.001,
                .decay = 0.02, .sustain = 0.2, .release = 0.03, .seed = 43u + static_cast<std::uint32_t>(i)});
    lowpass(b, 7000);
    return b;
}

// A head against a solid block: a short low thud.
Buffer fx_block_bump() {
    Buffer b = make(0.16);
    // The 0.001 s attack gives the thud a hard start, and the noise below is over within 0.05 s.
    mix(b, {.wave = Wave::Triangle, .f0 = 180, .f1 = 70, .dur = 0.08, .vol = 0.9, .attack = 0.001, .decay = 0.06, .sustain = 0.4, .release = 0.05});
    mix(b, {.wave = Wave::Noise, .f0 = 1800, .f1 = 600, .dur = 0.03, .vol = 0.3, .attack = 0.001, .decay = 0.02, .sustain = 0.2, .release = 0.02, .seed = 47});
    return b;
}

// A coin paid out of a block: brighter than a coin picked up, three notes up.
Buffer fx_coin_paid() {
    Buffer b = make(0.4);
    const char* notes[] = {"B5", "E6", "B6"};
    for (int i = 0; i < 3; ++i) {
        double f = note_freq(notes[i]);
        // The first two notes are cut off short and only the last rings on, for 0.24 s.
        mix(b, {.wave = Wave::Square, .f0 = f, .f1 = f, .start = 0.045 * i, .dur = 0.04, .vol = 0.45, .sustain = 0.8, .release = i == 2 ? 0.24 : 0.02,
                .duty = 0.25});
    }
    return b;
}

// --- music ---------------------------------------------------------------

// A track is written as space separated steps: a note name starts a note,
// "-" holds the previous one for another step, "." is a rest.
struct Track {
    std::string score;
    Wave wave;
    double vol;
    double duty = 0.5;
    double octave_shift = 1.0;  // frequency multiplier
    double vib = 0.0;
    double gate = 0.85;  // part of the held length that sounds
    double sustain = 0.6;
};

// Splits the score at white space, so extra spaces between bars change nothing. Each token takes
// one step, and its index alone sets its start time.
void render_track(Buffer& b, const Track& tr, double step_s) {
    std::istringstream in(tr.score);
    std::vector<std::string> steps;
    for (std::string tok; in >> tok;) steps.push_back(tok);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const std::string& s = steps[i];
        // Holds are counted by the note before them, so they are passed over here; one that
        // follows a rest makes no sound. A "|" is silent too but still takes up a step.
        if (s == "-" || s == "." || s == "|") continue;
        std::size_t len = 1;
        while (i + len < steps.size() && steps[i + len] == "-") ++len;
        double f = note_freq(s) * tr.octave_shift;
        // With steps of 0.1875 s, "C6 -" is two steps long and at the default gate sounds for
        // 0.375 * 0.85, about 0.32 s. The gap that is left, partly filled by the release,
        // separates repeated notes.
        Tone t{.wave = tr.wave, .f0 = f, .f1 = f, .start = step_s * static_cast<double>(i), .dur = step_s * len * tr.gate, .vol = tr.vol,
               .attack = 0.006, .decay = 0.09, .sustain = tr.sustain, .release = 0.07, .duty = tr.duty, .vib_rate = tr.vib > 0 ? 5.5 : 0.0,
               .vib_depth = tr.vib};
        // Always wrapped, as the last note's release can reach past the end of the loop.
        mix(b, t, true);
    }
}

// Drums on the same step grid: k kick, s snare, h hat, "." nothing.
void render_drums(Buffer& b, const std::string& pattern, double step_s, double vol, int bars) {
    // Spaces are dropped, so the number of marks left is the number of steps in a bar.
    std::vector<char> hits;
    for (char c : pattern)
        if (c != ' ') hits.push_back(c);
    // Each noise hit takes the next seed, so the hits differ a little from one another. The count
    // starts anew with every call, which keeps the output the same on every run.
    std::uint32_t seed = 101;
    for (int bar = 0; bar < bars; ++bar) {
        for (std::size_t i = 0; i < hits.size(); ++i) {
            // The step counted from the start of the piece: in a pattern of 8, mark 3 of bar 2
            // (both from 0) falls on step 19.
            double t = step_s * static_cast<double>(bar * hits.size() + i);
            switch (hits[i]) {
            case 'k':
                mix(b, {.wave = Wave::Sine, .f0 = 150, .f1 = 45, .start = t, .dur = 0.12, .vol = vol, .attack = 0.002, .decay = 0.1, .sustain = 0.3, .release = 0.05}, true);
                break;
            case 's':
                // A snare is two tones at once: a burst of noise for the wires and, below, a short
                // falling triangle for the skin.
                mix(b, {.wave = Wave::Noise, .f0 = 7000, .f1 = 5000, .start = t, .dur = 0.06, .vol = vol * 0.55, .attack = 0.001, .decay = 0.05,
                        .sustain = 0.25, .release = 0.06, .seed = seed++}, true);
                mix(b, {.wave = Wave::Triangle, .f0 = 220, .f1 = 160, .start = t, .dur = 0.05, .vol = vol * 0.4, .attack = 0.001, .decay = 0.04,
                        .sustain = 0.2, .release = 0.03}, true);
                break;
            case 'h':
                mix(b, {.wave = Wave::Noise, .f0 = 11025, .f1 = 11025, .start = t, .dur = 0.015, .vol = vol * 0.22, .attack = 0.001, .decay = 0.012,
                        .sustain = 0.1, .release = 0.02, .seed = seed++}, true);
                break;
            default: break;
            }
        }
    }
}

// Bass line from chord roots: root, octave, fifth bounce per bar of 8 steps.
std::string bass_line(const std::vector<std::string>& roots, const std::string& shape) {
    // The root names that are accepted. Others, such as "G#" or "Db", make at() throw.
    static const std::map<std::string, int> names{{"C", 0}, {"C#", 1}, {"D", 2}, {"Eb", 3}, {"E", 4}, {"F", 5}, {"F#", 6},
                                                  {"G", 7}, {"Ab", 8}, {"A", 9}, {"Bb", 10}, {"B", 11}};
    static const char* sharp[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    // Turns a MIDI number back into a name that note_freq can read. The table holds sharps only,
    // so the root "Bb" comes out as "A#2", which is the same pitch.
    auto name = [&](int midi) { return std::string(sharp[midi % 12]) + std::to_string(midi / 12 - 1); };
    std::string out;
    for (const auto& r : roots) {
        int root = 12 * 3 + names.at(r);  // octave 2
        // The whole shape is played once for each root. For the root C (36) the shape "r . f"
        // gives "C2 . G2". An unknown letter counts as a rest, and the space left at the end is
        // harmless to render_track.
        for (char c : shape) {
            if (c == ' ') continue;
            if (c == 'r') out += name(root) + " ";
            else if (c == 'o') out += name(root + 12) + " ";
            else if (c == 'f') out += name(root + 7) + " ";
            else if (c == '-') out += "- ";
            else out += ". ";
        }
    }
    return out;
}

// The boss takes a bullet: a short metallic clang over a thud.
Buffer fx_boss_hurt() {
    Buffer b = make(0.3);
    mix(b, {.wave = Wave::Square, .f0 = 660, .f1 = 520, .dur = 0.08, .vol = 0.45, .decay = 0.06, .sustain = 0.3, .release = 0.12, .duty = 0.125});
    mix(b, {.wave = Wave::Triangle, .f0 = 180, .f1 = 60, .dur = 0.16, .vol = 0.7, .decay = 0.1, .sustain = 0.3, .release = 0.06});
    mix(b, {.wave = Wave::Noise, .f0 = 5000, .f1 = 1200, .dur = 0.08, .vol = 0.35, .decay = 0.06, .sustain = 0.2, .release = 0.04, .seed = 41});
    return b;
}

// The boss goes down: a falling groan, then a long rumble.
Buffer fx_boss_death() {
    Buffer b = make(2.0);
    mix(b, {.wave = Wave::Saw, .f0 = 220, .f1 = 40, .dur = 1.1, .vol = 0.5, .attack = 0.02, .decay = 0.3, .sustain = 0.7, .release = 0.2,
            .vib_rate = 7, .vib_depth = 0.05});
    Buffer rumble = make(2.0);
    // The rumble enters under the groan at 0.4 s and ends at 0.4 + 1.3 + 0.3 = 2.0 s, exactly the
    // buffer's length.
    mix(rumble, {.wave = Wave::Noise, .f0 = 800, .f1 = 300, .start = 0.4, .dur = 1.3, .vol = 0.9, .attack = 0.05, .decay = 0.4, .sustain = 0.6,
                 .release = 0.3, .seed = 43});
    lowpass(rumble, 350);
    for (std::size_t i = 0; i < b.size(); ++i) b[i] += 1.8f * rumble[i];
    // A second, milder filter over the whole mix takes the edge off the saw; the rumble has been
    // through the first one already.
    lowpass(b, 4000);
    return b;
}

// The win: a rising fanfare ending on a held major chord.
Buffer fx_win() {
    Buffer b = make(2.0);
    const char* notes[] = {"C5", "E5", "G5", "C6", "G5", "C6"};
    // Start times in seconds. The last note is over at 0.72 + 0.1 + 0.04 = 0.86 s, just where the
    // chord below begins.
    const double at[] = {0, 0.12, 0.24, 0.36, 0.6, 0.72};
    for (int i = 0; i < 6; ++i) {
        double f = note_freq(notes[i]);
        mix(b, {.wave = Wave::Square, .f0 = f, .f1 = f, .start = at[i], .dur = 0.1, .vol = 0.35, .sustain = 0.8, .release = 0.04, .duty = 0.25});
    }
    for (const char* n : {"C5", "E5", "G5", "C6"}) {
        double f = note_freq(n);
        mix(b, {.wave = Wave::Triangle, .f0 = f, .f1 = f, .start = 0.86, .dur = 0.8, .vol = 0.3, .decay = 0.2, .sustain = 0.7, .release = 0.3,
                .vib_rate = 5.5, .vib_depth = 0.006});
    }
    // One bar of nine steps of 0.12 s: kicks at 0, 0.48 and 0.72 s, and the snare at 0.96 s, just
    // after the chord starts.
    render_drums(b, "k . . . k . k . s", 0.12, 0.5, 1);
    return b;
}

// A rock lands: a dull thump with grit.
Buffer fx_rock() {
    Buffer b = make(0.4);
    mix(b, {.wave = Wave::Sine, .f0 = 120, .f1 = 40, .dur = 0.2, .vol = 0.9, .attack = 0.002, .decay = 0.15, .sustain = 0.3, .release = 0.08});
    Buffer grit = make(0.4);
    mix(grit, {.wave = Wave::Noise, .f0 = 2500, .f1 = 800, .dur = 0.18, .vol = 0.8, .decay = 0.12, .sustain = 0.2, .release = 0.08, .seed = 47});
    // Filtered apart from the thump, then added to it, so the cutoff acts on the grit alone.
    lowpass(grit, 1200);
    for (std::size_t i = 0; i < b.size(); ++i) b[i] += grit[i];
    return b;
}


Buffer music_level() {
    // 160 bpm, eighth-note steps, 8 bars = 12 s
    const double step = 60.0 / 160.0 / 2.0;
    Buffer b = make(step * 64);
    render_track(b, {"E5 - G5 - C6 - B5 A5  G5 - D5 - G5 - A5 B5  C6 - A5 - E5 - A5 B5  C6 - A5 F5 A5 - G5 - "
                     "E5 - G5 - C6 - D6 E6  D6 - B5 - G5 - A5 B5  C6 - A5 - F5 A5 C6 D6  B5 - G5 - D5 - G5 - ",
                     Wave::Square, 0.30, 0.25, 1.0, 0.004},
                 step);
    // One root a bar: 8 roots times a shape of 8 steps fill the 64 steps. Adding a bar means
    // adding to each score, to the roots, to make() and to the number of drum bars.
    render_track(b, {bass_line({"C", "G", "A", "F", "C", "G", "F", "G"}, "r . o r f . o ."), Wave::Triangle, 0.55, 0.5, 1.0, 0.0, 0.7, 0.8}, step);
    render_track(b, {". . E4 . . . E4 .  . . D4 . . . D4 .  . . E4 . . . E4 .  . . F4 . . . F4 . "
                     ". . G4 . . . G4 .  . . B4 . . . B4 .  . . A4 . . . A4 .  . . B4 . . . D5 . ",
                     Wave::Square, 0.12, 0.125, 1.0, 0.0, 0.5, 0.5},
                 step);
    render_drums(b, "k h s h k k s h", step, 0.5, 8);
    // Done last, when all voices are in, as the peak of the sum is not known before.
    normalize(b, kMusicPeak);
    return b;
}

Buffer music_map() {
    // 96 bpm, eighth-note steps, 4 bars = 10 s; softer voices, no snare
    const double step = 60.0 / 96.0 / 2.0;
    Buffer b = make(step * 32);
    render_track(b, {"A4 - C5 - F5 - E5 -  G4 - C5 - E5 - D5 C5  D5 - F5 - A5 - G5 F5  E5 - D5 - C5 - - - ",
                     Wave::Triangle, 0.45, 0.5, 1.0, 0.006, 0.9, 0.7},
                 step);
    // A very quiet second voice: at 0.06 against 0.45 it only glitters above the melody.
    render_track(b, {"C6 . A5 . C6 . A5 .  C6 . G5 . C6 . G5 .  D6 . A5 . D6 . A5 .  D6 . Bb5 . C6 . G5 . ",
                     Wave::Square, 0.06, 0.125, 1.0, 0.0, 0.5, 0.4},
                 step);
    render_track(b, {bass_line({"F", "C", "D", "Bb"}, "r - - - f - - -"), Wave::Triangle, 0.5, 0.5, 1.0, 0.0, 0.9, 0.8}, step);
    render_drums(b, "k . h . . . h .", step, 0.32, 4);
    // The loop form of the filter, since a filter that started from silence would leave a step at
    // the seam. It comes before normalize because it changes the peak.
    lowpass(b, 6000, true);
    normalize(b, kMusicPeak);
    return b;
}

Buffer music_menu() {
    // 120 bpm, eighth-note steps, 4 bars = 8 s
    const double step = 60.0 / 120.0 / 2.0;
    Buffer b = make(step * 32);
    render_track(b, {"D5 G5 B5 G5 D6 - B5 -  E5 G5 B5 G5 E6 - B5 -  E5 G5 C6 G5 E6 - D6 C6  D6 - A5 - F#5 - A5 - ",
                     Wave::Square, 0.28, 0.5, 1.0, 0.003, 0.75},
                 step);
    // The bass moves by whole bars, G, E, C, D, under the four bars of the melody.
    render_track(b, {bass_line({"G", "E", "C", "D"}, "r . f . o . f ."), Wave::Triangle, 0.55, 0.5, 1.0, 0.0, 0.7, 0.8}, step);
    render_drums(b, "k h h h s h h h", step, 0.4, 4);
    normalize(b, kMusicPeak);
    return b;
}

Buffer music_desert() {
    // Island 2: 116 bpm, a snake-charmer scale over a hand-drum groove; 8 bars = 16.6 s
    const double step = 60.0 / 116.0 / 2.0;
    Buffer b = make(step * 64);
    render_track(b, {"E5 - F5 E5 G#5 - A5 -  B5 - A5 G#5 F5 - E5 -  E5 - F5 - G#5 A5 B5 C6  B5 - - - A5 - G#5 - "
                     "A5 - B5 A5 C6 - B5 -  A5 - G#5 F5 E5 - F5 -  G#5 - F5 - E5 - D5 -  E5 - - - - - . . ",
                     Wave::Square, 0.26, 0.125, 1.0, 0.008, 0.8},
                 step);
    render_track(b, {bass_line({"E", "E", "E", "F", "A", "E", "D", "E"}, "r . r f . r o ."), Wave::Triangle, 0.55, 0.5, 1.0, 0.0, 0.6, 0.8},
                 step);
    // Plays only on the second and sixth step of each bar, off the beat, which gives the groove
    // its sway.
    render_track(b, {". E4 . . . B4 . .  . E4 . . . B4 . .  . A4 . . . C5 . .  . E4 . . . B4 . . "
                     ". A4 . . . C5 . .  . E4 . . . B4 . .  . D4 . . . A4 . .  . E4 . . . G#4 . . ",
                     Wave::Triangle, 0.16, 0.5, 1.0, 0.0, 0.4, 0.4},
                 step);
    render_drums(b, "k . h k s . h h", step, 0.45, 8);
    lowpass(b, 7000, true);
    normalize(b, kMusicPeak);
    return b;
}

Buffer music_snow() {
    // Island 3: 84 bpm, bell arpeggios in A minor over a slow bass; 8 bars = 22.9 s
    const double step = 60.0 / 84.0 / 2.0;
    Buffer b = make(step * 64);
    // Sine notes with a short gate and a low sustain die away quickly, like struck bells. The slow
    // triangle melody below holds its notes for most of their length instead.
    render_track(b, {"A5 C6 E6 C6 A5 C6 E6 C6  F5 A5 C6 A5 F5 A5 C6 A5  C5 E5 G5 E5 C5 E5 G5 E5  G5 B5 D6 B5 G5 B5 D6 B5 "
                     "A5 C6 E6 C6 A5 C6 E6 C6  F5 A5 C6 A5 F5 A5 C6 A5  D5 F5 A5 F5 E5 G#5 B5 G#5  A5 C6 E6 - - - - - ",
                     Wave::Sine, 0.32, 0.5, 1.0, 0.0, 0.5, 0.35},
                 step);
    render_track(b, {"E5 - - - - - - -  C5 - - - - - - -  G5 - - - E5 - - -  D5 - - - B4 - - - "
                     "E5 - - - A5 - - -  C6 - - - A5 - - -  F5 - - - E5 - - -  A5 - - - - - - - ",
                     Wave::Triangle, 0.3, 0.5, 1.0, 0.006, 0.9, 0.7},
                 step);
    render_track(b, {bass_line({"A", "F", "C", "G", "A", "F", "D", "A"}, "r - - - f - - -"), Wave::Triangle, 0.5, 0.5, 1.0, 0.0, 0.9, 0.8},
                 step);
    render_drums(b, "k . . . h . . .", step, 0.25, 8);
    lowpass(b, 5000, true);
    normalize(b, kMusicPeak);
    return b;
}

Buffer music_boss() {
    // Boss fights: 176 bpm, driving minor riff; 8 bars = 10.9 s
    const double step = 60.0 / 176.0 / 2.0;
    Buffer b = make(step * 64);
    render_track(b, {"A4 A4 C5 A4 D5 A4 Eb5 D5  A4 A4 C5 A4 G5 - E5 -  A4 A4 C5 A4 D5 A4 Eb5 D5  C5 - A4 - G4 - E4 - "
                     "F4 F4 A4 F4 C5 F4 D5 C5  G4 G4 B4 G4 D5 - B4 -  A4 A4 C5 A4 E5 - D5 C5  B4 - G#4 - E4 - - - ",
                     Wave::Square, 0.26, 0.25, 1.0, 0.0, 0.7},
                 step);
    // A saw bass that strikes on seven of the eight steps, where the other pieces leave more
    // rests; this drives the rhythm.
    render_track(b, {bass_line({"A", "A", "A", "A", "F", "G", "A", "E"}, "r r o r r r o r"), Wave::Saw, 0.3, 0.5, 1.0, 0.0, 0.6, 0.7}, step);
    render_drums(b, "k h s h k k s k", step, 0.55, 8);
    lowpass(b, 8000, true);
    normalize(b, kMusicPeak);
    return b;
}

Buffer fx_troll_hit() {  // a low grunt with a thump
    Buffer b = make(0.3);
    // At 30 swings a second the vibrato is heard as a growl rather than as a wavering pitch.
    mix(b, {.wave = Wave::Saw, .f0 = 160, .f1 = 90, .dur = 0.2, .vol = 0.6, .decay = 0.12, .sustain = 0.5, .release = 0.06,
            .vib_rate = 30, .vib_depth = 0.08});
    mix(b, {.wave = Wave::Noise, .f0 = 2500, .f1 = 600, .dur = 0.08, .vol = 0.5, .decay = 0.06, .sustain = 0.2, .release = 0.03, .seed = 31});
    return b;
}

Buffer fx_troll_death() {  // a falling groan, then a bump on the ground
    Buffer b = make(0.8);
    mix(b, {.wave = Wave::Saw, .f0 = 220, .f1 = 55, .dur = 0.55, .vol = 0.55, .decay = 0.2, .sustain = 0.6, .release = 0.1,
            .vib_rate = 12, .vib_depth = 0.06});
    // The bump starts at 0.55 s, the moment the groan goes into its release.
    mix(b, {.wave = Wave::Noise, .f0 = 1200, .f1 = 200, .start = 0.55, .dur = 0.15, .vol = 0.7, .decay = 0.1, .sustain = 0.2,
            .release = 0.08, .seed = 37});
    return b;
}

Buffer fx_cannon_shot() {  // a hollow boom with a hiss of flame
    Buffer b = make(0.5);
    mix(b, {.wave = Wave::Triangle, .f0 = 140, .f1 = 40, .dur = 0.3, .vol = 0.8, .decay = 0.2, .sustain = 0.4, .release = 0.1});
    // The hiss lasts until 0.5 s, the end of the buffer, 0.1 s longer than the boom.
    mix(b, {.wave = Wave::Noise, .f0 = 5000, .f1 = 800, .dur = 0.4, .vol = 0.45, .decay = 0.3, .sustain = 0.3, .release = 0.1, .seed = 41});
    return b;
}

Buffer fx_rock_roll() {  // a long low rumble
    Buffer b = make(2.0);
    // With their releases both tones would run to 2.3 s. mix stops at the buffer's 2.0 s, and the
    // fade in main brings the end down to zero.
    mix(b, {.wave = Wave::Noise, .f0 = 300, .f1 = 180, .dur = 1.9, .vol = 0.8, .attack = 0.2, .decay = 0.3, .sustain = 0.8, .release = 0.4,
            .seed = 43});
    mix(b, {.wave = Wave::Triangle, .f0 = 55, .f1 = 50, .dur = 1.9, .vol = 0.4, .attack = 0.2, .release = 0.4, .vib_rate = 7, .vib_depth = 0.1});
    lowpass(b, 900);
    return b;
}

Buffer fx_rock_break() {  // crunching gravel
    Buffer b = make(0.45);
    for (int i = 0; i < 4; ++i)
        mix(b, {.wave = Wave::Noise, .f0 = 3000.0 - 500 * i, .f1 = 400, .start = 0.07 * i, .dur = 0.12, .vol = 0.6 - 0.1 * i, .decay = 0.08,
                .sustain = 0.2, .release = 0.05, .seed = 47u + i});
    mix(b, {.wave = Wave::Square, .f0 = 120, .f1 = 60, .dur = 0.12, .vol = 0.35, .decay = 0.08, .sustain = 0.3, .release = 0.04, .duty = 0.3});
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    // With the error code given this does not throw. If the folder cannot be made, the files fail
    // to open below and are counted there.
    std::filesystem::create_directories(dir, ec);

    // The size has to match the list. Too many entries do not compile, but too few leave empty
    // functions at the end, which throw when called. The names become the file names.
    const std::array<std::pair<const char*, std::function<Buffer()>>, 24> effects{{
        {"jump", fx_jump}, {"coin", fx_coin}, {"hurt", fx_hurt}, {"death", fx_death}, {"lose", fx_lose}, {"shot", fx_shot},
        {"diamond", fx_diamond}, {"pickup", fx_pickup}, {"spring", fx_spring}, {"click", fx_click}, {"buy", fx_buy}, {"gate", fx_gate},
        {"box_break", fx_box_break}, {"block_bump", fx_block_bump}, {"coin_paid", fx_coin_paid},
        {"boss_hurt", fx_boss_hurt}, {"boss_death", fx_boss_death}, {"win", fx_win}, {"rock", fx_rock},
        {"troll_hit", fx_troll_hit}, {"troll_death", fx_troll_death}, {"cannon_shot", fx_cannon_shot}, {"rock_roll", fx_rock_roll},
        {"rock_break", fx_rock_break},
    }};
    const std::array<std::pair<const char*, std::function<Buffer()>>, 6> music{{
        {"music_level", music_level}, {"music_map", music_map}, {"music_menu", music_menu},
        {"music_desert", music_desert}, {"music_snow", music_snow}, {"music_boss", music_boss},
    }};

    int failed = 0;
    // A file that cannot be written is counted and reported, and the rest are still tried.
    auto emit = [&](const char* name, Buffer b) {
        auto p = dir / (std::string(name) + ".wav");
        if (!write_wav(p, b)) {
            std::fprintf(stderr, "cannot write %s\n", p.string().c_str());
            ++failed;
            return;
        }
        std::printf("%-12s %6.3f s\n", name, static_cast<double>(b.size()) / kRate);
    };
    for (const auto& [name, fn] : effects) {
        Buffer b = fn();
        // Levelled before the fades: these only make samples smaller, so the peak stays at or
        // below kFxPeak.
        normalize(b, kFxPeak);
        fade_ends(b, 0.001, 0.01);
        emit(name, std::move(b));
    }
    // Music is levelled inside its own functions. A fade would make a dip in the sound each time
    // the loop comes round.
    for (const auto& [name, fn] : music) emit(name, fn());  // loops: no fades
    return failed ? 1 : 0;
}
