#pragma once

class Image;

/// How far a skin's picture is revealed.
enum class SkinIconLook { Locked, Unlockable, Unlocked };

/// Gives `icon` the configured material of that look. Of a material, a flat picture takes the colour.
void ShowSkinIconLook(Image& icon, SkinIconLook look);
