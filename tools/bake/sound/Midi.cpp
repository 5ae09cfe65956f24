/*
 * Pulls the key presses and releases out of a MIDI file and checks them for mistakes in a score.
 * The header gives the number of tracks, and each track gets a reader that ends where it does, so
 * a bad event cannot run on into the next. Times are dropped: the events tell which keys were used
 * and how often, not when.
 */
#include "sound/Midi.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

namespace bake::sound {
namespace {

// A cursor over the bytes from start up to, but not including, end. It refers to the string, which
// must outlive it.
class Reader {
public:
    Reader(const std::string& bytes, std::size_t start, std::size_t end) : bytes_(bytes), at_(start), end_(end) {}

    bool done() const { return at_ >= end_; }
    std::size_t at() const { return at_; }

    int byte()
    {
        if (done())
            throw std::runtime_error("the MIDI file ends in the middle of an event");
        // Goes through unsigned char, so that bytes from 0x80 up do not come out negative.
        return static_cast<unsigned char>(bytes_[at_++]);
    }

    std::uint32_t fixed(int size)
    {
        // The highest byte comes first: 01 e0 gives 480.
        std::uint32_t value = 0;
        for (int i = 0; i < size; ++i)
            value = value << 8 | static_cast<std::uint32_t>(byte());
        return value;
    }

    /// A variable-length quantity: seven bits a byte, the top bit set on all but the last.
    std::uint32_t variable()
    {
        // The bytes 81 48 give 1 * 128 + 72 = 200.
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const int next = byte();
            value = value << 7 | static_cast<std::uint32_t>(next & 0x7f);
            if ((next & 0x80) == 0)
                return value;
        }
        throw std::runtime_error("the MIDI file has a number longer than four bytes");
    }

    void skip(std::size_t count)
    {
        // Compared with what is left, so that a huge count cannot wrap the position round.
        if (count > end_ - at_)
            throw std::runtime_error("the MIDI file ends in the middle of an event");
        at_ += count;
    }

    std::string tag()
    {
        const std::size_t start = at_;
        skip(4);
        return bytes_.substr(start, 4);
    }

private:
    const std::string& bytes_;
    std::size_t at_;
    std::size_t end_;
};

void readTrack(Reader& track, std::vector<KeyEvent>& events)
{
    // A status byte holds for later events until another comes. After 90 3c 64, which presses key
    // 60 on channel 0, a delay and 3c 00 are enough to let it go: they reuse the 90, and a
    // velocity of 0 means a release.
    int status = 0;
    while (!track.done()) {
        track.variable(); // the delay since the last event
        int first = track.byte();
        if (first == 0xff) {
            track.byte();
            track.skip(track.variable());
            continue;
        }
        if (first == 0xf0 || first == 0xf7) {
            track.skip(track.variable());
            continue;
        }
        if (first & 0x80) {
            status = first;
            first = track.byte();
        } else if (status == 0) {
            throw std::runtime_error("the MIDI file has data before its first event");
        }
        const int kind = status >> 4;
        const int channel = status & 0x0f;
        // These two kinds have a single data byte, which has been read already.
        if (kind == 0xc || kind == 0xd)
            continue;
        const int second = track.byte();
        if (kind == 0x9 || kind == 0x8)
            events.push_back({channel, first, kind == 0x9 && second > 0});
    }
}

} // namespace

std::vector<KeyEvent> keyEventsOf(const std::string& bytes)
{
    Reader file(bytes, 0, bytes.size());
    if (file.tag() != "MThd" || file.fixed(4) != 6)
        throw std::runtime_error("this is not a MIDI file");
    file.fixed(2); // the format
    const std::uint32_t tracks = file.fixed(2);
    file.fixed(2); // the division

    std::vector<KeyEvent> events;
    for (std::uint32_t i = 0; i < tracks; ++i) {
        if (file.tag() != "MTrk")
            throw std::runtime_error(fmt::format("the MIDI file lacks its track {}", i + 1));
        const std::uint32_t length = file.fixed(4);
        Reader track(bytes, file.at(), file.at() + length);
        // Throws if the track claims more than the file holds, so it has to come before
        // readTrack().
        file.skip(length);
        readTrack(track, events);
    }
    return events;
}

void checkKeys(const std::vector<KeyEvent>& events, const std::set<int>& kit)
{
    struct Count {
        int presses = 0;
        int releases = 0;
    };
    std::map<std::pair<int, int>, Count> counts;
    for (const KeyEvent& event : events) {
        if (event.pressed && event.channel == drumChannel && !kit.contains(event.key))
            throw std::runtime_error(fmt::format(
                "a drum falls on key {}, which is not in the kit that the score's 'drums=' names", event.key));
        Count& count = counts[{event.channel, event.key}];
        ++(event.pressed ? count.presses : count.releases);
    }
    // Goes by channel, then by key, and stops at the first mismatch. The message counts channels
    // from 1, so the drums are on 10.
    for (const auto& [where, count] : counts)
        if (count.presses != count.releases)
            throw std::runtime_error(fmt::format("key {} of channel {} is pressed {} times but let go {} times",
                                                 where.second, where.first + 1, count.presses, count.releases));
}

} // namespace bake::sound
