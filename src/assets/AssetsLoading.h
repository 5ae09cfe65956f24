#pragma once

/// The two atlases that are drawn before any file has been read: the curtain's and the splash's.
namespace AssetsLoading {

/// Registers both and loads them at once.
void link();

} // namespace AssetsLoading
