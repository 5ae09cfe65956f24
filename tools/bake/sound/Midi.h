#pragma once

#include <set>
#include <string>
#include <vector>

namespace bake::sound {

/// The channel that General MIDI keeps for drums, counted from 0.
inline constexpr int drumChannel = 9;

/// A key pressed or let go in a standard MIDI file.
struct KeyEvent {
    int channel;
    int key;
    bool pressed;
};

/// The key events of every track of a standard MIDI file, each track in its own order. A malformed file throws.
std::vector<KeyEvent> keyEventsOf(const std::string& bytes);

/// Throws unless every drum falls on a key of the kit and every key is let go as often as it is pressed. A drum
/// that the key signature has sharpened, or a note-off that lands on another key, would otherwise pass unheard.
void checkKeys(const std::vector<KeyEvent>& events, const std::set<int>& kit);

} // namespace bake::sound
