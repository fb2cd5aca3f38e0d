namespace vr {
/// The version printed by --version.
const char* Version() { return VR_VERSION; }
} // namespace vr
