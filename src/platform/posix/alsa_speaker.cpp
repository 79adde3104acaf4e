/*
 * Sounds a note as a square wave through ALSA while keeping exact time. play() flushes the
 * console, fixes the deadline, has the Device that the first note creates play the computed
 * samples, then sleeps out what is left. Opening or writing can fail without a report to the
 * caller, because the deadline alone decides when the call returns. Every Device method that calls
 * ALSA holds standard error redirected meanwhile.
 */
#include "platform/posix/alsa_speaker.h"

#include <alsa/asoundlib.h>
#include <fcntl.h>

#include <cstdint>
#include <vector>

#include "platform/posix/file_descriptor.h"

namespace tq83rd {
namespace {

constexpr std::int64_t SAMPLE_RATE = 48000;
constexpr std::int16_t AMPLITUDE = 5000;
constexpr Duration LATENCY = std::chrono::milliseconds(50);

// ALSA and its plug-ins complain on standard error, which is the screen.
class SilencedStandardError {
public:
    SilencedStandardError() : saved_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
        const FileDescriptor nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC));
        // If the duplicate could not be made, standard error stays as it is, since nothing could
        // bring it back afterwards.
        if (saved_.is_open()) dup2(nowhere.get(), STDERR_FILENO);
    }
    ~SilencedStandardError() { dup2(saved_.get(), STDERR_FILENO); }

private:
    FileDescriptor saved_;
};

std::vector<std::int16_t> square_wave(int hertz, Duration time) {
    std::vector<std::int16_t> samples(time * SAMPLE_RATE / std::chrono::seconds(1));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Counts the half periods begun before sample i; even ones are high, odd ones low. At 1000
        // Hz samples 0 to 23 give 0 and 24 to 47 give 1, a period of 48 samples.
        const std::size_t half_period = i * 2 * hertz / SAMPLE_RATE;
        samples[i] = half_period % 2 == 0 ? AMPLITUDE : -AMPLITUDE;
    }
    return samples;
}

}  // namespace

class AlsaSpeaker::Device {
public:
    Device() {
        const SilencedStandardError silence;
        // Opened without blocking, or a busy device would hang the program.
        if (snd_pcm_open(&pcm_, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
            pcm_ = nullptr;
            return;
        }
        // Blocking comes back once the device is open, so that writes wait for room in the buffer.
        usable_ = snd_pcm_nonblock(pcm_, 0) == 0 &&
                  snd_pcm_set_params(pcm_, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1,
                                     SAMPLE_RATE, 1, LATENCY.count()) == 0;
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        const SilencedStandardError silence;
        if (pcm_ != nullptr) snd_pcm_close(pcm_);
        snd_config_update_free_global();
    }

    void play(std::span<const std::int16_t> samples) {
        const SilencedStandardError silence;
        // The drain that ends each note leaves the stream stopped, so it must be prepared again
        // before the next write.
        if (!usable_ || snd_pcm_prepare(pcm_) < 0) return;
        while (!samples.empty()) {
            const snd_pcm_sframes_t taken = snd_pcm_writei(pcm_, samples.data(), samples.size());
            if (taken <= 0) break;
            samples = samples.subspan(static_cast<std::size_t>(taken));
        }
        snd_pcm_drain(pcm_);
    }

private:
    snd_pcm_t* pcm_ = nullptr;
    bool usable_ = false;
};

AlsaSpeaker::AlsaSpeaker(Console& console) : console_(console) {}

AlsaSpeaker::~AlsaSpeaker() = default;

void AlsaSpeaker::play(int hertz, Duration time) {
    console_.flush();
    const Duration deadline = monotonic_time() + time;
    if (hertz > 0 && time > Duration::zero()) {
        if (!device_) device_ = std::make_unique<Device>();
        device_->play(square_wave(hertz, time));
    }
    sleep_until(deadline);
}

}  // namespace tq83rd
