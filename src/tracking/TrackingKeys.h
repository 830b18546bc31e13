#pragma once

// The settings-store keys the attribution and tracking keep, under these names in the
// store's file.
namespace TrackingKeys {
inline constexpr const char* ApiAlreadyHit = "ApiAlreadyHit";
inline constexpr const char* Beaconized = "Beaconized";
inline constexpr const char* FirstTimeOpen = "FirstTimeOpen";
inline constexpr const char* Installed = "Installed";
inline constexpr const char* ImpressionCounted = "ImpressionCounted";
}  // namespace TrackingKeys
