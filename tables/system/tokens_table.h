// The installation's tokens: TOKENS.DAT in the SYSTEM area, one row per (UsageType, LinkId) on
// index 1, the token text in the blob tail TheMemo.
#pragma once

#include "db/table/table.h"

namespace brennic {

class TokensObject;

class TTableTokens : public TvqTable {
 public:
  TTableTokens();
  TokensObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableTokens"; }

 private:
  TokensObject* fObj = nullptr;
};

}  // namespace brennic
