// Keeps the foundation library non-empty while its first sources are written.
namespace brennic::foundation_detail {
int FoundationAnchor() { return 0; }
}  // namespace brennic::foundation_detail
