// The stores of messages that went through the company, in the company folder: e-mails (a head
// per e-mail, the body in its lines) and web-service calls (a head per call with its duration,
// the message in its lines). The lines are line tables of their heads (HeadId = the head's
// RecordId, index 0 begins with HeadId).
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

class TTableGeEmailLine : public TBoundTable<GeEmailLineObject> {
 public:
  TTableGeEmailLine();

 protected:
  String ClassName() const override { return u"_TTableGeEmailLine"; }
};

class TTableGeEmailHead : public TBoundTable<GeEmailHeadObject> {
 public:
  TTableGeEmailHead();
  // Frees the line table unless the database is going (it frees it then).
  ~TTableGeEmailHead() override;
  // The e-mail's body: its lines' texts in line order, without separators; empty for a head
  // that has not been posted.
  String GetEmailBOdyString();

 private:
  TTableGeEmailLine& Lines();

  TTableGeEmailLine* fLines = nullptr;  // on this head's database, made on first use
};

// A call's duration is the span from the row's creation to its last change.
class TTableSOAPMessageHead : public TBoundTable<GeSOAPMessageHeadObject> {
 public:
  TTableSOAPMessageHead();
  TvqField* RequestTimeMs() const { return fRequestTimeMs; }
  TvqField* RequestTime() const { return fRequestTime; }

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  String ClassName() const override { return u"_TTableSOAPMessageHead"; }

 private:
  TvqField* fRequestTimeMs = nullptr;
  TvqField* fRequestTime = nullptr;
};

class TTableSOAPMessageLine : public TBoundTable<GeSOAPMessageLineObject> {
 public:
  TTableSOAPMessageLine();

 protected:
  String ClassName() const override { return u"_TTableSOAPMessageLine"; }
};

}  // namespace brennic
