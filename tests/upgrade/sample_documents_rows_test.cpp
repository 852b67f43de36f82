// What the attachment, e-document, time-stamp and EDI-code steps must make of the sample's rows
// (tools/sample/step_rows_documents.cpp). The rows they must leave alone are not listed: the
// memo rows, the AP invoice heads, the UBL documents and step 480's project lines and memos.
#include "upgrade/sample_values.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

// The stamp step's values. A row without either stamp gets 26.11.1998 00:00 plus one second per
// such row of its table (day 729719 of the time-stamp form), by "Admin"; a row with a creation
// stamp only gets that stamp (4.5.2010 12:00, day 733896) and its creator.
const Fields kSecondUncreated = {{u"RecordModified", u"729719/2000"},
                                 {u"RecordModifier", u"Admin"}};
const Fields kFromCreation = {{u"RecordModified", u"733896/43200000"},
                              {u"RecordModifier", u"Gudrun"}};

// Step 294: the part after the last backslash; a name ending in one becomes empty. Names without
// a backslash (also one with slashes) and the empty name keep their bytes.
const bool kUblFileNames = RegisterExpectedChanges({
    {.table = u"UBLHEADS",
     .changed = {{.which = {{u"IdCode", u"INV"}}, .after = {{u"XMLFileName", u"reikningur.xml"}}},
                 {.which = {{u"IdCode", u"CRN"}}, .after = {{u"XMLFileName", u"kredit.xml"}}},
                 {.which = {{u"IdCode", u"SLS"}}, .after = {{u"XMLFileName", u""}}}},
     .steps = {294}},
});

// Step 469: the retired code moves into Code and is emptied, over a code already there; the
// codes that repeat after the move fit the rebuilt key. A row without a retired code is left.
const bool kEdiCodes = RegisterExpectedChanges({
    {.table = u"EDIVILL",
     .changed = {{.which = {{u"Description", u"Tvitekinn kodi"}},
                  .after = {{u"NOT_USED_Code", u""}, {u"Code", u"K20"}}},
                 {.which = {{u"Description", u"Rangt snid"}},
                  .after = {{u"NOT_USED_Code", u""}, {u"Code", u"E30"}}}},
     .steps = {469}},
});

// Steps 434 and 436 add the folders they do not find (the folder table numbers them on from the
// sample's 501, C:\Gogn\, in the order the steps meet them): 434 walks the sales tables 8960,
// 8962, 8983, 8995 in turn and each table's memos by record; 436 the open, then the posted AP
// invoice heads. The sales folder ends at the last backslash or colon, the AP one at the last
// backslash.
const bool kFolders = RegisterExpectedChanges({
    {.table = u"GEFILEPA",
     .added = {{{u"RecordId", u"502"}, {u"Path", u"C:\\Skjol\\"}},
               {{u"RecordId", u"503"}, {u"Path", u"D:"}},
               {{u"RecordId", u"504"}, {u"Path", u"\\\\thjonn\\gogn\\"}},
               {{u"RecordId", u"505"}, {u"Path", u"C:\\Reikningar\\"}}},
     .steps = {434, 436}},
});

Fields Link(const char16_t* recordId, const char16_t* tableId, const char16_t* tableRecordId,
            const char16_t* fileId, const char16_t* folder, const char16_t* name,
            const char16_t* type) {
  return {{u"RecordId", recordId}, {u"TableId", tableId},  {u"TableRecordId", tableRecordId},
          {u"MiscId", u"0"},       {u"FileId", fileId},    {u"PathIndex", folder},
          {u"Filename", name},     {u"FileLinkType", type}};
}
Fields DiskLink(const char16_t* recordId, const char16_t* tableId, const char16_t* tableRecordId,
                const char16_t* fileId, const char16_t* folder, const char16_t* name) {
  return Link(recordId, tableId, tableRecordId, fileId, folder, name, u"0");
}
// Its content is its address, of size characters.
Fields WebLink(const char16_t* recordId, const char16_t* tableId, const char16_t* tableRecordId,
               const char16_t* fileId, const char16_t* name, const char16_t* size = u"32") {
  Fields fields = Link(recordId, tableId, tableRecordId, fileId, u"0", name, u"3");
  fields.emplace_back(u"FileSize", size);
  return fields;
}
Fields StoredFile(const char16_t* recordId, const char16_t* tableId, const char16_t* tableRecordId,
                  const char16_t* fileId, const char16_t* name) {
  return Link(recordId, tableId, tableRecordId, fileId, u"0", name, u"1");
}

// The links, numbered on from the sample's 607. A disk link's file id goes on from the highest
// of its record's links of kind 0 (the link of kind 5 on 8983/7003 does not count). A memo that
// names a link already there (8960/7005) adds none; the name is matched in its letter case, so
// 8995/7011 gets another. The memos without a folder or a name, of another kind or on another
// table add none. Step 436's UBL attachments: the web reference becomes a web link (type 3)
// named by the document type, with the address as its content (FileSize: its 32 characters);
// the embedded file a stored one (type 1) named by the reference id carried over from the first
// reference and ".pdf" for its mime code, or by its file name without the folder ("\" or "/"); a
// "file:" reference is stored as an address like any other. The memo's
// link comes first on a head that has both; a memo naming only a folder (7205) adds none. The
// UBL 2.1 invoice read by the open head 7206 and the posted head 7304 gives each, in document
// order, its embedded PDF named by its id INV-1 and its web reference (38 characters). Step
// 437 stamps the sample's links that had no stamp (the new links are stamped as they are
// written).
const bool kFileLinks = RegisterExpectedChanges({
    {.table = u"GEFILELI",
     .changed = {{.which = {{u"RecordId", u"604"}}, .after = kFirstUncreated},
                 {.which = {{u"RecordId", u"605"}}, .after = kFromCreation},
                 {.which = {{u"RecordId", u"606"}}, .after = kSecondUncreated}},
     .steps = {437}},
    {.table = u"GEFILELI",
     .added = {DiskLink(u"608", u"8960", u"7001", u"1", u"502", u"tilbod 7001.pdf"),
               DiskLink(u"609", u"8962", u"7002", u"1", u"503", u"reikningur.pdf"),
               DiskLink(u"610", u"8962", u"7006", u"4", u"501", u"nyr.pdf"),
               DiskLink(u"611", u"8983", u"7003", u"1", u"502", u"leidr.pdf"),
               DiskLink(u"612", u"8995", u"7004", u"1", u"504", u"dreifing.doc"),
               DiskLink(u"613", u"8995", u"7011", u"2", u"501", u"dreifing.doc"),
               DiskLink(u"614", u"8711", u"7201", u"1", u"505", u"innkaup 1.pdf"),
               WebLink(u"615", u"8711", u"7203", u"1", u"Vinnuskyrsla"),
               StoredFile(u"616", u"8711", u"7203", u"2", u"FYLGISKJAL.pdf"),
               StoredFile(u"617", u"8711", u"7206", u"1", u"INV-1.pdf"),
               WebLink(u"618", u"8711", u"7206", u"2", u"Vefskjal", u"38"),
               DiskLink(u"619", u"8713", u"7301", u"1", u"505", u"bokad.pdf"),
               WebLink(u"620", u"8713", u"7301", u"2", u"Afrit"),
               StoredFile(u"621", u"8713", u"7301", u"3", u"kvittun.pdf"),
               StoredFile(u"622", u"8713", u"7304", u"1", u"INV-1.pdf"),
               WebLink(u"623", u"8713", u"7304", u"2", u"Vefskjal", u"38"),
               StoredFile(u"624", u"8713", u"7305", u"1", u"INV-7.pdf"),
               WebLink(u"625", u"8713", u"7306", u"1", u"Skjal")},
     .steps = {434, 436}},
});

// The content of the web links and of the stored files: one row each.
const bool kFileContents = RegisterExpectedChanges({
    {.table = u"GEFILEDA",
     .added = {{{u"HeadId", u"615"}},
               {{u"HeadId", u"616"}},
               {{u"HeadId", u"617"}},
               {{u"HeadId", u"618"}},
               {{u"HeadId", u"620"}},
               {{u"HeadId", u"621"}},
               {{u"HeadId", u"622"}},
               {{u"HeadId", u"623"}},
               {{u"HeadId", u"624"}},
               {{u"HeadId", u"625"}}},
     .steps = {436}},
});

// Step 437 where the table has a key on RecordModified already, and in a common table. The
// numbering starts again in every table; a stamped row ends the walk and keeps its bytes.
const bool kStamps = RegisterExpectedChanges({
    {.table = u"PJJLINE",
     .changed =
         {{.which = {{u"HeadId", u"7502"}, {u"SequenceNumber", u"1"}}, .after = kFirstUncreated},
          {.which = {{u"HeadId", u"7502"}, {u"SequenceNumber", u"2"}}, .after = kFromCreation}},
     .steps = {437}},
    {.table = u"CURHEADS",
     .changed = {{.which = {{u"CurrencyCode", u"EUR"}}, .after = kFirstUncreated},
                 {.which = {{u"CurrencyCode", u"USD"}}, .after = kFromCreation}},
     .steps = {437}},
});

// Step 437 on tables whose classes have posting rules: it posts through plain tables, so only the
// two stamp fields change.
const bool kPlainStamps = RegisterExpectedChanges({
    {.table = u"INITEMS",
     .changed = {{.which = {{u"ItemCode", u"STIMPILL"}}, .after = kFirstUncreated}},
     .steps = {437}},
    {.table = u"ARCUST",
     .changed = {{.which = {{u"Number", u"      STIMPL"}}, .after = kFirstUncreated}},
     .steps = {437}},
    {.table = u"ARTRANS",
     .changed = {{.which = {{u"InvoiceNumber", u"S-1"}}, .after = kFirstUncreated}},
     .steps = {437}},
    {.table = u"SOLINE",
     .changed = {{.which = {{u"HeadId", u"1"}, {u"SequenceNumber", u"90"}},
                  .after = kFirstUncreated}},
     .steps = {437}},
});

}  // namespace
}  // namespace brennic::test
