// Connections to outside SQL databases (GEDBCONN.DAT) and the queries run over them (GEDBQ.DAT,
// one row per memo chunk). A connection's Connection field packs server, database and connection
// text, separated by tabs; its Psw is stored as cipher text of the installation's string cipher.
#pragma once

#include "db/table/table.h"

namespace brennic {

class GEBConnObject;
class GEDBQObject;

class TTableGeDBConnections : public TvqTable {
 public:
  TTableGeDBConnections();
  GEBConnObject* Obj() const { return fObj; }

  // Switches to index 1 (and stays there); true when keyId is found, the row then current.
  bool GetConnection(const String& keyId);
  // The three parts of the current row's Connection; all three empty unless it holds exactly
  // three parts.
  void GetServerAndDatabase(String& severName, String& databaseName, String& connection);
  // Sets the current row's Connection (the caller posts). A part holding a tab could not be told
  // apart when read: Exception naming the part, and nothing is set.
  void SetServerAndDatabase(const String& severName, const String& databaseName,
                            const String& connection);

  // The outside database's password, decrypted; a value not in cipher form is taken as clear.
  // Throws Exception naming the setting when the installation's cipher key is missing.
  String Password();
  // Stores password as cipher text on the current row (the caller posts).
  void SetPassword(const String& password);

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeDBConnections"; }

 private:
  GEBConnObject* fObj = nullptr;
};

class TTableGeDBQueries : public TvqTable {
 public:
  TTableGeDBQueries();
  GEDBQObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeDBQueries"; }

 private:
  GEDBQObject* fObj = nullptr;
};

}  // namespace brennic
