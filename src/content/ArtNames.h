#pragma once
#include <string>
#include <string_view>

// The names of the pictures our own code paints (see ArtBook for their sizes).
namespace ArtNames {

inline constexpr std::string_view Ball = "ball";            // white shaded ball, coloured by its tint
// The light on a ball: a bright highlight up left and a faint rim light down right, drawn
// untinted over the shaded ball.
inline constexpr std::string_view BallShine = "ball_shine";
inline constexpr std::string_view Panda = "panda";          // a panda face on a white ball
inline constexpr std::string_view BucketRed = "bucket_red";
inline constexpr std::string_view BucketBlue = "bucket_blue";
inline constexpr std::string_view BucketGreen = "bucket_green";
inline constexpr std::string_view BucketYellow = "bucket_yellow";
inline constexpr std::string_view BucketCyan = "bucket_cyan";
inline constexpr std::string_view BucketGrey = "bucket_grey";
inline constexpr std::string_view Wall = "wall";            // repeats upward
inline constexpr std::string_view Deadline = "deadline";    // dashed red line, repeats sideways
// The lower edge of the descending ceiling: a lit lip with studs, the screen's width.
inline constexpr std::string_view CeilingEdge = "ceiling_edge";
inline constexpr std::string_view GunBarrel = "gun_barrel";
inline constexpr std::string_view GunBase = "gun_base";
inline constexpr std::string_view AimSegment = "aim_segment";  // one soft dot; repeat it along the line
inline constexpr std::string_view Blast = "blast";          // star burst of a bomb
inline constexpr std::string_view Splash = "splash";        // a ball landing in a bucket
inline constexpr std::string_view ButtonLocked = "button_locked";
inline constexpr std::string_view ButtonUnlocked = "button_unlocked";
inline constexpr std::string_view Panel = "panel";
inline constexpr std::string_view Button = "button";
inline constexpr std::string_view FocusFrame = "focus_frame";  // white ring, stretched round a button
inline constexpr std::string_view White = "white";          // a plain square, for fills and shades
// White symbols on a clear square the size of a ball, drawn over a ball or a bucket so
// that colours can be told apart without seeing them.
inline constexpr std::string_view SymbolCircle = "symbol_circle";
inline constexpr std::string_view SymbolTriangle = "symbol_triangle";
inline constexpr std::string_view SymbolSquare = "symbol_square";
inline constexpr std::string_view SymbolDiamond = "symbol_diamond";
inline constexpr std::string_view SymbolStar = "symbol_star";
inline constexpr std::string_view SymbolCross = "symbol_cross";
inline constexpr std::string_view SymbolRing = "symbol_ring";
inline constexpr std::string_view SymbolCrescent = "symbol_crescent";
// Not a colour's: the mark of a frozen ball.
inline constexpr std::string_view SymbolSnowflake = "symbol_snowflake";

inline constexpr int BackgroundSets = 4;
inline constexpr int BackgroundLayers = 5;

// Layer 0 is the sky, then far hills, near hills, clouds and the ground in front.
inline std::string Background(int set, int layer) {
    return "bg_" + std::to_string(set) + "_" + std::to_string(layer);
}

}  // namespace ArtNames
