// Keeps the engine library non-empty while its first sources are written.
namespace brennic::engine_detail {
int EngineAnchor() { return 0; }
}  // namespace brennic::engine_detail
