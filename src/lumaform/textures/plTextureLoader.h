#pragma once

#include "platform/display/Bitmap.h"
#include "playloom/plObject.h"

#include <optional>
#include <string>

/// Loads the image file of one texture, hands the outcome to the texture library, and releases itself.
class plTextureLoader : public plObject {
    PL_DECLARE_CLASS(plTextureLoader, plObject);

public:
    void setup(std::string_view id, const std::string& stem, std::string_view extension);

    const std::string& textureID() const { return textureID_; }
    /// Nothing when the load has failed, which the loader has logged.
    const std::optional<platform::Bitmap>& bitmap() const { return bitmap_; }
    bool compressed() const { return compressed_; }
    /// The size of a compressed file; 0 for an image.
    std::size_t bytes() const { return compressed_ && bitmap_ ? bitmap_->byteCount() : 0; }

    /// Logs why the texture cannot be had.
    void reportFailure(const std::string& error) const;

protected:
    virtual void imageArrived() { finish(); }
    virtual void handOver();
    void fail(const std::string& error);
    void finish();

    void onRelease() override { imageRequest_.reset(); }

    platform::Subscription imageRequest_;

private:
    std::string textureID_;
    bool compressed_ = false;
    std::optional<platform::Bitmap> bitmap_;
};

/// Loads the image and the description of one atlas side by side. The first failure ends both.
class plTextureAtlasLoader : public plTextureLoader {
    PL_DECLARE_CLASS(plTextureAtlasLoader, plTextureLoader);

public:
    void setup(std::string_view id, const std::string& stem, std::string_view extension);

    const std::optional<std::string>& xml() const { return xml_; }

private:
    void imageArrived() override;
    void handOver() override;
    void onRelease() override;

    platform::Subscription descriptionRequest_;
    std::optional<std::string> xml_;
};
