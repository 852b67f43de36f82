// TvqDatabase: one connection to the data (directory, company, engine session) under which all of
// its tables work. This holds what transactions need; the connection lifecycle, tables and hooks
// extend it.
#pragma once

#include <cstdint>
#include <memory>

#include "db/client_id.h"
#include "platform/text.h"

namespace brennic {

class TvqCriticalSection;

class TvqDatabase {
 public:
  TvqDatabase();
  virtual ~TvqDatabase();
  TvqDatabase(const TvqDatabase&) = delete;
  TvqDatabase& operator=(const TvqDatabase&) = delete;

  const String& DatabaseName() const { return fDatabaseName; }
  void SetDatabaseName(const String& value) { fDatabaseName = value; }

  // Always ends in a folder delimiter or ":" when not empty.
  const String& Directory() const { return fDirectory; }
  void SetDirectory(const String& value);

  // The company id (at most 8 characters). Virtual: the application's database overrides them.
  String Company() const { return GetCompany(); }
  virtual String GetCompany() const { return fCompany; }
  virtual void SetCompany(const String& value) { fCompany = value; }

  const TTableClientID& ClientID() const { return fClientID; }
  void SetClientID(const TTableClientID& value) { fClientID = value; }

  // Held through every transaction call; named "vqDatabase".
  TvqCriticalSection& CriticalSection() { return *fCriticalSection; }

  // Nested transactions: only the outermost start and its commit or rollback reach the engine.
  void StartTransaction(int32_t flags = 0);
  void StartNoWaitTransaction();
  void Commit();
  void Rollback();
  bool TransactionActive() const;

  // Set while a closing database ends its own transaction without looking at the stack.
  bool ForceCommit() const { return fForceCommit; }
  void SetForceCommit(bool value) { fForceCommit = value; }

  // After the engine rolled a transaction back: tables give up their pending edits.
  virtual void AfterEngineRollback() {}

 private:
  String fDatabaseName = u"vqDatabase";
  String fDirectory;
  String fCompany;
  TTableClientID fClientID;
  bool fForceCommit = false;
  std::unique_ptr<TvqCriticalSection> fCriticalSection;
};

// Process-wide: no database has a transaction.
bool NoTransactionActive();

}  // namespace brennic
