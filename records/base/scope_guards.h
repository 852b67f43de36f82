// Scope guards of the head and line tables: one kernel transaction that commits only when asked
// and otherwise rolls back, and a restorer that runs on every way out of a scope.
#pragma once

#include <utility>

namespace brennic {

class TvqDatabase;

// Starts a (nested) transaction of the database. Commit ends it; leaving the scope without
// Commit, or calling Rollback, rolls it back once. A failing rollback in the destructor is
// swallowed so that the exception that caused it is the one the caller sees.
class TransactionScope {
 public:
  explicit TransactionScope(TvqDatabase& database);
  ~TransactionScope();
  TransactionScope(const TransactionScope&) = delete;
  TransactionScope& operator=(const TransactionScope&) = delete;
  void Commit();
  // For a catch block that must act after the rollback (restoring buffers) and raise again.
  void Rollback() noexcept;

 private:
  TvqDatabase& fDatabase;
  bool fOpen = true;
};

// Runs restore when the scope ends, also by an exception. restore must not throw.
template <class Restore>
class RestoreOnExit {
 public:
  explicit RestoreOnExit(Restore restore) : fRestore(std::move(restore)) {}
  ~RestoreOnExit() { fRestore(); }
  RestoreOnExit(const RestoreOnExit&) = delete;
  RestoreOnExit& operator=(const RestoreOnExit&) = delete;

 private:
  Restore fRestore;
};

// Sets flag to value for the scope and gives it back its old value.
class FlagScope {
 public:
  FlagScope(bool& flag, bool value) : fFlag(flag), fOld(flag) { flag = value; }
  ~FlagScope() { fFlag = fOld; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& fFlag;
  bool fOld;
};

}  // namespace brennic
