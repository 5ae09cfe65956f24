#pragma once

#include <memory>
#include <string>

namespace platform {

/// An Ogg Vorbis recording that can be played any number of times, also overlapping. Copies share the data.
/// Its file is read on first use and decoded only while it is heard; one that is missing or broken is reported
/// through `warn` and is a sound of no length.
class Sound {
public:
    static Sound fromFile(std::string url);
    static Sound fromBytes(std::string ogg, std::string name);
    static Sound silence(double lengthMs, std::string name = "silence");

    /// The address or name that it was made with.
    const std::string& name() const;
    double lengthMs() const;

    /// The encoded recording; empty when there is nothing to hear.
    const std::string& bytes() const;

    /// Whether both are copies of one sound.
    bool operator==(const Sound&) const = default;

private:
    struct Data;
    explicit Sound(std::shared_ptr<Data> data) : data_(std::move(data)) {}
    const Data& loaded() const;

    std::shared_ptr<Data> data_;
};

} // namespace platform
