// The table files each migration step opens and cannot do without (TStepEntry::Tables), as the
// steps open them over a company with rows for every step: the company's own and the shared ones
// of SYSTEM and COMMON (the registry's class of each says where it lives; a test runs every step
// and holds what each opens against its list). The synchronisation makes a missing company table
// from its template; one missing from the templates as well stops the company before its first
// step. A step that works on files without a transaction has the keys of its listed tables
// checked before it runs; every other step's tables are checked as it opens them, listed or not.
// A step whose failure is swallowed or reported (476, 477, 496, 500, 502) lists none: without its
// table it fails alone and the company goes on. Every name is a table of the table registry (a
// test walks them).
#pragma once

namespace brennic::step_tables {
inline constexpr const char16_t* k252[] = {
    u"GECTRLN.DAT", u"GECTRLS.DAT", u"INITEMS.DAT", u"INTRANS.DAT", u"SOTOTALS.DAT", u"USERS.DAT"};
inline constexpr const char16_t* k254[] = {u"DOFUNDS.DAT", u"GECTRLN.DAT", u"GLBNKACC.DAT"};
inline constexpr const char16_t* k258[] = {
    u"ARCUST.DAT", u"GECTRLN.DAT", u"GECTRLS.DAT", u"GESPERSN.DAT", u"GETASKS.DAT", u"INITEMS.DAT",
    u"INITMWH.DAT", u"SOHMISC.DAT", u"SOLINEX.DAT", u"SOPHPRS.DAT", u"SOPLPRS.DAT", u"USERS.DAT"};
inline constexpr const char16_t* k265[] = {u"GECTRLN.DAT", u"GECTRLS.DAT"};
inline constexpr const char16_t* k270[] = {u"GECTRLN.DAT", u"GECTRLS.DAT"};
inline constexpr const char16_t* k284[] = {
    u"GECAR001.DAT", u"GECAR002.DAT", u"GECAR003.DAT", u"GECTRLN.DAT", u"GECTRLS.DAT"};
inline constexpr const char16_t* k286[] = {
    u"EMBINDEX.DAT", u"EMBOOK.DAT", u"EMRBOOK.DAT", u"EMRGOWN.DAT", u"GECTRLN.DAT"};
inline constexpr const char16_t* k293[] = {u"ARBSID.DAT", u"GECTRLN.DAT", u"GLBNKACC.DAT"};
inline constexpr const char16_t* k294[] = {u"GECTRLN.DAT", u"UBLHEADS.DAT"};
inline constexpr const char16_t* k300[] = {
    u"GECTRLN.DAT", u"GEDEFREC.DAT", u"GETAX.DAT", u"GETAXOLD.DAT"};
inline constexpr const char16_t* k305[] = {u"FAASSETS.DAT", u"GECTRLN.DAT", u"GEMEMO.DAT"};
inline constexpr const char16_t* k306[] = {
    u"GECTRLN.DAT", u"GECTRLS.DAT", u"GEPAYBAT.DAT", u"ORBATRAN.DAT", u"ORGRPAHE.DAT",
    u"ORGRPPAH.DAT", u"PRBATRAN.DAT", u"PRDEDUCT.DAT"};
inline constexpr const char16_t* k311[] = {u"GECTRLN.DAT", u"GECTRLS.DAT"};
inline constexpr const char16_t* k315[] = {
    u"ARCUST.DAT", u"ARITMRCV.DAT", u"COMPANY.DAT", u"GECTRLN.DAT", u"GECTRLS.DAT",
    u"GEPERLNK.DAT", u"GEPERSON.DAT"};
inline constexpr const char16_t* k337[] = {u"APILMAP.DAT", u"GECTRLN.DAT", u"GECTRLS.DAT"};
inline constexpr const char16_t* k342[] = {u"GECTRLN.DAT"};
inline constexpr const char16_t* k344[] = {
    u"GECTRLN.DAT", u"GECTRLS.DAT", u"INITEMS.DAT", u"INSERLTR.DAT", u"INTRANS.DAT",
    u"SOPHEAD.DAT", u"USERS.DAT"};
inline constexpr const char16_t* k353[] = {
    u"ARCUST.DAT", u"GECTRLN.DAT", u"GECTRLS.DAT", u"INGROUPS.DAT", u"INITEMS.DAT", u"INITMWH.DAT",
    u"SOLINE.DAT", u"USERS.DAT"};
inline constexpr const char16_t* k361[] = {u"GECTRLN.DAT", u"GECTRLS.DAT"};
inline constexpr const char16_t* k362[] = {
    u"GECTRLN.DAT", u"GECTRLS.DAT", u"ORGRANT.DAT", u"ORGRPALI.DAT", u"ORGRPPAL.DAT",
    u"STADGR.DAT"};
inline constexpr const char16_t* k378[] = {u"GECTRLN.DAT", u"GLBNKACC.DAT", u"GLBSMEB.DAT"};
inline constexpr const char16_t* k389[] = {u"GECTRLN.DAT", u"GEPERIOD.DAT", u"PRYEAR.DAT"};
inline constexpr const char16_t* k391[] = {u"GECTRLN.DAT"};
inline constexpr const char16_t* k395[] = {u"GECTRLN.DAT", u"GEMEMO.DAT", u"GETCTRNS.DAT"};
inline constexpr const char16_t* k409[] = {u"GECTRLN.DAT"};
inline constexpr const char16_t* k410[] = {u"GECTRLN.DAT", u"SOHEAD.DAT", u"SOLINE.DAT"};
inline constexpr const char16_t* k416[] = {
    u"ARCUST.DAT", u"CTRLVALU.DAT", u"GECTRLN.DAT", u"GECTRLS.DAT", u"GESPERSN.DAT",
    u"GETASKS.DAT", u"INITEMS.DAT", u"INSERIAL.DAT", u"INSERLTR.DAT", u"INTRANS.DAT",
    u"SOHMISC.DAT", u"SOPHEAD.DAT", u"USERS.DAT"};
inline constexpr const char16_t* k434[] = {
    u"GECTRLN.DAT", u"GEFILELI.DAT", u"GEFILEPA.DAT", u"GEMEMO.DAT"};
inline constexpr const char16_t* k435[] = {
    u"GECTRLN.DAT", u"INITEMS.DAT", u"INSERIAL.DAT", u"INSERLTR.DAT", u"SOPHEAD.DAT"};
inline constexpr const char16_t* k436[] = {
    u"APIHEAD.DAT", u"APPIHEAD.DAT", u"APVEND.DAT", u"GECTRLN.DAT", u"GECTRLS.DAT",
    u"GEFILEDA.DAT", u"GEFILELI.DAT", u"GEFILEPA.DAT", u"GELINKS.DAT", u"GEMEMO.DAT",
    u"GEUBLHE.DAT", u"GEUBLLN.DAT"};
inline constexpr const char16_t* k437[] = {
    u"APTRANS.DAT", u"APVEND.DAT", u"ARCONTCT.DAT", u"ARCUST.DAT", u"ARITMRCV.DAT", u"ARTRANS.DAT",
    u"COUNTRY.DAT", u"CURHEADS.DAT", u"CURLINES.DAT", u"GECTRLN.DAT", u"GEFILELI.DAT",
    u"GLACCNTS.DAT", u"GLTRANS.DAT", u"INBARCOD.DAT", u"INITEMS.DAT", u"INITMWH.DAT",
    u"PJJHEAD.DAT", u"PJJLINE.DAT", u"PJJOB.DAT", u"PJPJHEAD.DAT", u"PJPJLINE.DAT",
    u"POSTCODE.DAT", u"SOHEAD.DAT", u"SOLINE.DAT", u"SOPHEAD.DAT", u"SOPLBQ.DAT", u"SOPLINE.DAT",
    u"SORUPAY.DAT", u"SORUPPAY.DAT"};
inline constexpr const char16_t* k438[] = {
    u"ARCUST.DAT", u"GECTRLN.DAT", u"GECTRLS.DAT", u"INITEMS.DAT", u"INITMWH.DAT", u"INTRANS.DAT",
    u"SOPLINE.DAT", u"SOPLINEX.DAT", u"USERS.DAT"};
inline constexpr const char16_t* k460[] = {
    u"BATRAKEY.DAT", u"CTRLVALU.DAT", u"DOFUNDS.DAT", u"GECTRLN.DAT", u"GEDIM1.DAT", u"GEDIM2.DAT",
    u"GLACCNTS.DAT", u"GLBATRAK.DAT", u"GLBTMAP.DAT"};
inline constexpr const char16_t* k461[] = {u"GECTRLN.DAT", u"GECTRLU.DAT"};
inline constexpr const char16_t* k462[] = {u"ACTTEMPL.DAT", u"GECTRLN.DAT"};
inline constexpr const char16_t* k467[] = {u"CTRLVALU.DAT", u"GECTRLN.DAT"};
inline constexpr const char16_t* k468[] = {
    u"CTRLVALU.DAT", u"GECTRLN.DAT", u"GECTRLS.DAT", u"USERS.DAT"};
inline constexpr const char16_t* k469[] = {u"EDIVILL.DAT", u"GECTRLN.DAT"};
inline constexpr const char16_t* k470[] = {u"CTRLVALU.DAT", u"GECTRLN.DAT"};
inline constexpr const char16_t* k475[] = {
    u"APPIHEAD.DAT", u"APPILINE.DAT", u"APVEND.DAT", u"GECTRLN.DAT", u"GECTRLS.DAT",
    u"GELINKS.DAT", u"GEPERIOD.DAT", u"GLTRANS.DAT"};
inline constexpr const char16_t* k480[] = {u"CTRLVALU.DAT", u"GECTRLN.DAT"};
inline constexpr const char16_t* k481[] = {u"GECTRLN.DAT", u"GECTRLS.DAT"};
inline constexpr const char16_t* k486[] = {u"GECTRLN.DAT"};
inline constexpr const char16_t* k488[] = {u"GECTRLN.DAT"};
inline constexpr const char16_t* k493[] = {u"ACTTEMPL.DAT", u"GECTRLN.DAT"};
inline constexpr const char16_t* k499[] = {u"GECTRLN.DAT", u"GECTRLS.DAT"};
inline constexpr const char16_t* k501[] = {
    u"GECTRLN.DAT", u"GECTRLS.DAT", u"ORGRANT.DAT", u"ORPJHEAD.DAT"};
inline constexpr const char16_t* k503[] = {u"COUNTRY.DAT", u"GECTRLN.DAT"};
inline constexpr const char16_t* k504[] = {u"GECTRLN.DAT", u"GECTRLS.DAT"};

}  // namespace brennic::step_tables
