// Synthesises the game's ten short sounds as 16-bit PCM mono wave files.
//
//   make_sounds <folder>    writes Applause.wav ... Giggle.wav into the folder
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "board/main_window.h"

namespace {

constexpr int Rate = 22050;
constexpr double Pi = std::numbers::pi;

using Samples = std::vector<double>;

// A small deterministic noise source, so every build makes the same files.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
  double Next() {  // uniform in [-1, 1)
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
  }
  double Between(double low, double high) { return low + (high - low) * (Next() + 1.0) / 2.0; }

 private:
  std::uint32_t state_;
};

std::size_t Length(double seconds) { return static_cast<std::size_t>(seconds * Rate); }

// Adds a tone whose frequency follows freq(t) and whose loudness follows amp(t), from start on.
void Add_Tone(Samples& out, double start, double seconds, const std::function<double(double)>& freq,
              const std::function<double(double)>& amp,
              const std::vector<std::pair<double, double>>& partials = {{1.0, 1.0}}) {
  const std::size_t first = Length(start);
  const std::size_t count = Length(seconds);
  if (out.size() < first + count) out.resize(first + count, 0.0);
  double phase = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / Rate;
    phase += 2.0 * Pi * freq(t) / Rate;
    double v = 0.0;
    for (const auto& [ratio, weight] : partials) v += weight * std::sin(phase * ratio);
    out[first + i] += amp(t) * v;
  }
}

// Soft edges: a short rise and a decay towards the end, so no sound starts or stops with a click.
double Edges(double t, double seconds, double rise = 0.004, double fall = 0.02) {
  double a = 1.0;
  if (t < rise) a = t / rise;
  if (t > seconds - fall) a = std::min(a, std::max(0.0, (seconds - t) / fall));
  return a;
}

Samples Applause() {
  const double seconds = 1.6;
  Samples out(Length(seconds), 0.0);
  Noise noise(20240611u);
  // Many hands clapping: short bursts of filtered noise at random moments.
  double at = 0.0;
  while (at < seconds - 0.05) {
    const double loud = noise.Between(0.3, 1.0);
    const double tone = noise.Between(0.25, 0.6);  // share of the brighter part of the noise
    const std::size_t first = Length(at);
    double low = 0.0, previous = 0.0;
    for (std::size_t i = 0; i < Length(0.03) && first + i < out.size(); ++i) {
      const double t = static_cast<double>(i) / Rate;
      const double white = noise.Next();
      low += 0.35 * (white - low);                  // take off the harshest hiss
      const double bright = low - previous * 0.85;  // and the dull rumble
      previous = low;
      out[first + i] += loud * std::exp(-t / 0.006) * (tone * bright + (1.0 - tone) * low);
    }
    at += noise.Between(0.002, 0.02);
  }
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / Rate;
    const double swell = std::min(1.0, t / 0.12);
    const double fade = t > seconds - 0.7 ? std::max(0.0, (seconds - t) / 0.7) : 1.0;
    out[i] *= swell * fade * fade;
  }
  return out;
}

Samples Discard() {
  const double seconds = 0.38;
  Samples out;
  Add_Tone(
      out, 0.0, seconds, [](double t) { return 660.0 * std::pow(1.0 / 3.0, t / 0.38); },
      [=](double t) { return Edges(t, seconds, 0.005, 0.12); }, {{1.0, 1.0}, {2.0, 0.25}});
  return out;
}

Samples Assign() {
  const double seconds = 0.07;
  Samples out;
  Add_Tone(
      out, 0.0, seconds, [](double) { return 1175.0; },
      [=](double t) { return std::exp(-t / 0.015) * Edges(t, seconds, 0.001); },
      {{1.0, 1.0}, {3.0, 0.15}});
  return out;
}

Samples Reset_Cell() {
  const double seconds = 0.09;
  Samples out;
  Add_Tone(
      out, 0.0, seconds, [](double t) { return 520.0 - 900.0 * t; },
      [=](double t) { return std::exp(-t / 0.03) * Edges(t, seconds, 0.002); });
  return out;
}

Samples Solution() {
  Samples out;
  const double notes[] = {392.0, 523.25, 659.25, 783.99};
  for (int i = 0; i < 4; ++i) {
    const double start = 0.11 * i;
    const double seconds = 0.9 - start;
    const double f = notes[i];
    Add_Tone(
        out, start, seconds, [f](double) { return f; },
        [=](double t) { return 0.5 * std::exp(-t / 0.22) * Edges(t, seconds, 0.004, 0.05); },
        {{1.0, 1.0}, {2.0, 0.3}, {3.0, 0.1}});
  }
  return out;
}

Samples Label_Sound() {
  Samples out;
  const double notes[] = {783.99, 622.25};
  for (int i = 0; i < 2; ++i) {
    const double start = 0.16 * i;
    const double seconds = 0.55 - start;
    const double f = notes[i];
    Add_Tone(
        out, start, seconds, [f](double) { return f; },
        [=](double t) { return 0.6 * std::exp(-t / 0.18) * Edges(t, seconds, 0.003, 0.05); },
        {{1.0, 1.0}, {2.0, 0.2}});
  }
  return out;
}

Samples Undo_Redo() {
  const double seconds = 0.11;
  Samples out;
  Add_Tone(
      out, 0.0, seconds, [](double t) { return 420.0 + 4800.0 * t; },
      [=](double t) { return Edges(t, seconds, 0.006, 0.05); }, {{1.0, 1.0}, {3.0, 0.12}});
  return out;
}

Samples Hint() {
  const double seconds = 0.75;
  Samples out;
  // A small bell: a clear note with the bright, unevenly spaced overtones of struck metal.
  Add_Tone(
      out, 0.0, seconds, [](double) { return 1046.5; },
      [=](double t) { return std::exp(-t / 0.25) * Edges(t, seconds, 0.002, 0.08); },
      {{1.0, 1.0}, {2.76, 0.35}, {5.4, 0.12}});
  return out;
}

Samples Error_Sound() {
  Samples out;
  for (int i = 0; i < 2; ++i) {
    const double seconds = 0.13;
    Add_Tone(
        out, 0.19 * i, seconds, [](double) { return 155.0; },
        [=](double t) { return Edges(t, seconds, 0.006, 0.03); },
        {{1.0, 1.0}, {3.0, 1.0 / 3.0}, {5.0, 1.0 / 5.0}, {7.0, 1.0 / 7.0}});
  }
  return out;
}

Samples Giggle() {
  Samples out;
  for (int i = 0; i < 5; ++i) {
    const double seconds = 0.075;
    const double base = 1250.0 - 70.0 * i;
    Add_Tone(
        out, 0.11 * i, seconds,
        [base](double t) { return base + 2500.0 * t + 60.0 * std::sin(2.0 * Pi * 30.0 * t); },
        [=](double t) { return std::sin(Pi * t / seconds); }, {{1.0, 1.0}, {2.0, 0.2}});
  }
  return out;
}

void Put16(std::string& bytes, std::uint32_t v) {
  bytes += static_cast<char>(v & 0xFF);
  bytes += static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& bytes, std::uint32_t v) {
  Put16(bytes, v & 0xFFFF);
  Put16(bytes, v >> 16);
}

// The samples scaled to the given peak (a share of full scale), as a complete wave file.
std::string Wave_File(const Samples& samples, double peak) {
  double loudest = 0.0;
  for (double s : samples) loudest = std::max(loudest, std::abs(s));
  const double scale = loudest > 0.0 ? peak / loudest : 0.0;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string bytes = "RIFF";
  Put32(bytes, 36 + dataBytes);
  bytes += "WAVEfmt ";
  Put32(bytes, 16);        // format block length
  Put16(bytes, 1);         // PCM
  Put16(bytes, 1);         // mono
  Put32(bytes, Rate);      // samples per second
  Put32(bytes, Rate * 2);  // bytes per second
  Put16(bytes, 2);         // bytes per sample
  Put16(bytes, 16);        // bits per sample
  bytes += "data";
  Put32(bytes, dataBytes);
  for (double s : samples) {
    const double clipped = std::clamp(s * scale, -1.0, 1.0);
    const auto v = static_cast<std::int16_t>(std::lround(clipped * 32767.0));
    Put16(bytes, static_cast<std::uint16_t>(v));
  }
  return bytes;
}

// Writes the file in full under a temporary name first, so no half-written sound is left.
bool Write_File(const std::string& path, const std::string& bytes) {
  const std::string partial = path + ".part";
  {
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return false;
  }
  return std::rename(partial.c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sounds <folder>\n");
    return 2;
  }
  std::string folder = argv[1];
  if (!folder.empty() && folder.back() != '/') folder += '/';
  // Each slot's sound and its peak: the steady tones peak lower than the short and noisy
  // ones, so that all sound about equally loud.
  struct Maker {
    Samples (*make)();
    double peak;
  };
  const Maker makers[ldv::Main::SoundSlots] = {
      {Applause, 0.85},   {Discard, 0.45},  {Assign, 0.6}, {Reset_Cell, 0.6},  {Solution, 0.6},
      {Label_Sound, 0.6}, {Undo_Redo, 0.4}, {Hint, 0.6},   {Error_Sound, 0.4}, {Giggle, 0.5}};
  for (int slot = 0; slot < ldv::Main::SoundSlots; ++slot) {
    const std::string path = folder + ldv::Main::Sound_File(slot);
    const Maker& maker = makers[slot];
    if (!Write_File(path, Wave_File(maker.make(), maker.peak))) {
      std::fprintf(stderr, "make_sounds: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
