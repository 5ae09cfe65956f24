/*
 * Keeps one block of data behind all copies of a sound and fills it in when the length or the
 * bytes are first asked for. A set length marks the block as loaded, so silence, which is made
 * with one, never reads or decodes anything.
 */
#include "platform/audio/Sound.h"

#include "platform/Files.h"
#include "platform/Host.h"
#include "platform/audio/OggStream.h"

namespace platform {

struct Sound::Data {
    std::string name;
    bool inFile = false;
    std::string bytes;
    std::optional<double> lengthMs;
};

Sound Sound::fromFile(std::string url)
{
    // The block is new at each call, and equality compares blocks, so two sounds made from one url
    // are different sounds.
    return Sound(std::make_shared<Data>(Data{.name = std::move(url), .inFile = true}));
}

Sound Sound::fromBytes(std::string ogg, std::string name)
{
    return Sound(std::make_shared<Data>(Data{.name = std::move(name), .bytes = std::move(ogg)}));
}

Sound Sound::silence(double lengthMs, std::string name)
{
    return Sound(std::make_shared<Data>(Data{.name = std::move(name), .lengthMs = lengthMs}));
}

const std::string& Sound::name() const
{
    return data_->name;
}

double Sound::lengthMs() const
{
    return *loaded().lengthMs;
}

const std::string& Sound::bytes() const
{
    return loaded().bytes;
}

const Sound::Data& Sound::loaded() const
{
    Data& data = *data_;
    if (data.lengthMs)
        return data;
    if (data.inFile) {
        if (auto file = readFile(data.name))
            data.bytes = std::move(*file);
    }
    data.lengthMs = OggStream(data.bytes).lengthMs();
    // The length is set even on failure, so the file is not tried again and the warning comes
    // once.
    if (*data.lengthMs == 0) {
        data.bytes.clear();
        warn("sound " + data.name + " is missing or unreadable");
    }
    return data;
}

} // namespace platform
