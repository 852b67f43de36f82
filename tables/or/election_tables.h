// Electronic ballots of an association: ballots (ORELBALL) with their questions (ORELHEAD) and
// each question's answer options (ORELLINE), the members registered as voters (ORELVOTR), and
// the cast answers (ORELANS), tied to a voter only through a hash in the links (ORELLVA).
//
// The link hash is MD5 of the member number and a salt kept in clear on the voter row: whoever
// reads the tables can tie cast answers to voters. It stays so because the links the voting
// service writes must keep matching; the hash, the salt and the member number are never logged
// or shown together.
#pragma once

#include <cstdint>
#include <memory>

#include "records/base/base_head_table.h"
#include "records/base/base_line_table.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/or_records.h"
#include "tables/or/memo_text_fields.h"

namespace brennic {

class TCRMPerson;

// PERSISTENT: the voter type of every posted ballot and of its voters.
inline constexpr int32_t kElectionVoterType = 11;

class TTableORElectionBallot : public TBoundTable<ORElectionBallotObject> {
 public:
  TTableORElectionBallot();
  TvqField* Terms() const { return fMemos.Field(0); }
  TvqField* Instructions() const { return fMemos.Field(1); }
  // Deletes the ballot's voters, each through the voter's own delete; the caller's transaction.
  void DeleteActivePoll();
  void Validate(StringList* warningMessage) override;

 protected:
  void InternalDelete() override;
  void InternalPost() override;
  void DoLookupFields() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTableORElectionBallot"; }

 private:
  TMemoTextFields fMemos;
};

class TTableORElectionHead : public BaseHeadTable {
 public:
  TTableORElectionHead();
  ORElectionHeadObject* Obj() const { return fObj; }
  const TableClassInfo* DetailTableClass() const override;
  TvqField* Terms() const { return fMemos.Field(0); }
  TvqField* Instructions() const { return fMemos.Field(1); }

 protected:
  void InternalDelete() override;
  void InternalPost() override;
  void DoLookupFields() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTableORElectionHead"; }

 private:
  ORElectionHeadObject* fObj = nullptr;
  TMemoTextFields fMemos;
};

class TTableORElectionLine : public BaseLineTable {
 public:
  TTableORElectionLine();
  ORElectionLineObject* Obj() const { return fObj; }
  TvqField* ExtraDescription() const { return fMemos.Field(0); }

 protected:
  void InternalDelete() override;
  void InternalPost() override;
  void DoLookupFields() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTableORElectionLine"; }

 private:
  ORElectionLineObject* fObj = nullptr;
  TMemoTextFields fMemos;
};

class TTableORElectionAnswer : public TBoundTable<ORElectionAnswerObject> {
 public:
  TTableORElectionAnswer();

 protected:
  void InternalDelete() override;
  void InternalPost() override;
  String ClassName() const override { return u"_TTableORElectionAnswer"; }
};

class TTableORElectionVoterAnswerLink : public TBoundTable<ORElectionVoterAnswerLinkObject> {
 public:
  TTableORElectionVoterAnswerLink();

 protected:
  String ClassName() const override { return u"_TTableORElectionVoterAnswerLink"; }
};

class TTableORElectionVoter : public TBoundTable<ORElectionVoterObject> {
 public:
  TTableORElectionVoter();
  ~TTableORElectionVoter() override;
  TCRMPerson& CRMPerson() { return *fCRMPerson; }
  TvqField* BallotTitle() const { return fBallotTitle; }
  // The detail of the action-log rows; a default text is put in when it is empty.
  const String& Comment() const { return fComment; }
  void SetComment(const String& comment) { fComment = comment; }
  // The hash the voter's answer links carry: MD5 of the member number without its leading
  // spaces followed by the salt's decimal text.
  String VoterHash() const;
  void Validate(StringList* warningMessage) override;

 protected:
  void InternalDelete() override;
  void InternalPost() override;
  void DoLookupFields() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTableORElectionVoter"; }

 private:
  // The ballot's title with its id in brackets, or the id alone when no such ballot exists.
  String BallotCaption();
  void DeleteCastAnswers();
  void LogVoterAction(int32_t customerRecordId, int32_t actionSubType);

  std::unique_ptr<TCRMPerson> fCRMPerson;
  TvqField* fBallotTitle = nullptr;
  String fComment;
};

}  // namespace brennic
