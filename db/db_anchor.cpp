// Keeps the kernel library non-empty while its first sources are written.
namespace brennic::db_detail {
int DbAnchor() { return 0; }
}  // namespace brennic::db_detail
