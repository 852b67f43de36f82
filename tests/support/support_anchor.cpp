// Keeps the support library non-empty before any fixture builder exists.
namespace brennic::test_support {
int SupportAnchor() { return 0; }
}  // namespace brennic::test_support
