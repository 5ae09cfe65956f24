#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace meter {

/// Measures sound as a listener hears it: loudness K-weighted and gated in LUFS over 400 ms, 3 s and the whole
/// recording, and the true peak between the samples, found at four times the sample rate. It takes a recording in
/// pieces, so that hours of play need no more memory than a few numbers for each tenth of a second.
class Loudness {
public:
    explicit Loudness(double sampleRate = 44100);

    /// Adds interleaved frames of one or two channels, each sample multiplied by `gain`. A single channel sounds on
    /// both loudspeakers, as the game plays it.
    void add(const float* samples, std::size_t frames, std::size_t channels, double gain = 1);

    /// Over everything so far, leaving out the silences and what is 10 LU quieter than the rest, as a listener would.
    /// -70 for silence.
    double integrated() const { return integratedBetween(0, seconds()); }
    /// The same over a stretch of the recording.
    double integratedBetween(double fromSeconds, double toSeconds) const;
    /// Of the loudest 400 ms.
    double loudestMomentary() const;
    /// The 400 ms ending at a time, or -70 before there are 400 ms.
    double momentaryAt(double seconds) const;
    /// The 3 s ending at a time, or -70 before there are 3 s.
    double shortTermAt(double seconds) const;
    /// The loudest stretch of a length, and when it starts.
    struct Stretch {
        double startSeconds;
        double lufs;
    };
    Stretch loudestStretch(double seconds) const;

    /// In dB against full scale.
    double truePeak() const { return truePeakBetween(0, seconds() + 1); }
    double truePeakBetween(double fromSeconds, double toSeconds) const;
    double samplePeak() const;
    /// Samples at or beyond full scale, which a loudspeaker's converter would flatten.
    std::size_t clippedSamples() const { return clipped_; }

    double seconds() const;

    /// All of it in a line.
    std::string summary() const;

private:
    struct Biquad {
        double b0, b1, b2, a1, a2;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        double operator()(double x);
    };
    struct Channel {
        Biquad shelf;
        Biquad cut;
        std::vector<double> history; ///< the newest samples, for the true peak
    };

    double powerOf(std::size_t firstStep, std::size_t steps) const;
    double loudnessEndingAt(double seconds, std::size_t steps) const;
    std::size_t stepAt(double seconds) const;
    void notePeaks(Channel& channel, double sample);

    double sampleRate_;
    std::size_t stepFrames_;
    Channel channels_[2];
    std::vector<double> stepPowers_; ///< summed over both loudspeakers, for each whole tenth of a second
    std::vector<double> stepPeaks_;  ///< the true peak in each
    double pendingPower_ = 0;
    double pendingPeak_ = 0;
    std::size_t pendingFrames_ = 0;
    std::vector<std::vector<double>> interpolation_; ///< a filter for each point between two samples
    double samplePeak_ = 0;
    std::size_t clipped_ = 0;
};

} // namespace meter
