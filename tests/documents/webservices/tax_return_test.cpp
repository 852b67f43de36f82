// The tax-return contract: its answers read by their return elements, its list items, the
// data-contract records and namespace, and XML fragments carried as nodes.
#include <gtest/gtest.h>

#include "documents/webservices/contract_test_support.h"
#include "documents/webservices/generated/tax_return_contract.h"

namespace brennic::test {
namespace {

namespace tr = ws::tax_return;

// A std::string, because the expected texts below join it with + to a literal on its left.
const std::string kTax = kTaxNamespace;

// Wraps content as the answer to operation: AthugaTengingu gives an AthugaTenginguResponse
// element. The default namespace declared there also covers the unprefixed elements of content.
// Content goes in as it is, so it must already be well-formed, escaped markup.
std::string Answer(const std::string& operation, const std::string& content) {
  return "<?xml version=\"1.0\"?><soap:Envelope "
         "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
         "<soap:Body><" +
         operation + "Response xmlns=\"" + kTax + "\">" + content + "</" + operation +
         "Response></soap:Body></soap:Envelope>";
}

// Reads the operation's return element out of answer into an R. The result is empty when that
// element is missing. The operation is named twice in each use, here in UTF-16 and in Answer in
// UTF-8, and both must name the same one.
template <class R>
std::optional<R> Result(std::u16string_view operation, const std::string& answer) {
  return ReadWsResult<R>(Interface(u"ThjonusturSoap"), operation, answer);
}

using TaxReturn = ContractTest;

TEST_F(TaxReturn, AnAnswerWithoutItsReturnElementGivesNoResult) {
  // The envelope and the response element are in order and only the return element is missing, so
  // what is tested is an empty result, not a record full of defaults.
  EXPECT_FALSE(Result<tr::SvarInfoAthugaTengingu>(u"AthugaTengingu",
                                                  Answer("AthugaTengingu", "<Other>1</Other>")));
  const auto open = Result<tr::SvarInfoAthugaTengingu>(
      u"AthugaTengingu", Answer("AthugaTengingu",
                                "<SvarAthugaTengingu><SendingTokst>true</SendingTokst>"
                                "<Opin>1</Opin></SvarAthugaTengingu>"));
  ASSERT_TRUE(open.has_value());
  EXPECT_TRUE(open->SendingTokst);
  // The answer spells this one 1 and SendingTokst true; XML Schema allows both for a boolean, and
  // both must test true here.
  EXPECT_TRUE(open->Opin);
  EXPECT_FALSE(open->IPTala.has_value());
}

TEST_F(TaxReturn, ListMembersReadTheirItemsByTheItemsNames) {
  std::string three;
  // Three different ids, so that the check of the last item also shows that the order is kept.
  for (const char* id : {"0101302989", "0202302989", "0303302989"}) {
    three +=
        std::string("<SkilFramtalaInfo><Kennitala>") + id +
        "</Kennitala><DagsetningSkila>2024-03-10T12:00:00</DagsetningSkila></SkilFramtalaInfo>";
  }
  const auto listed = Result<tr::SvarInfoSaekjaSkilFramtala>(
      u"SaekjaSkilFramtala", Answer("SaekjaSkilFramtala",
                                    "<SvarInfoSaekjaSkilFramtala><SendingTokst>true"
                                    "</SendingTokst><ListiKennitalna>" +
                                        three + "</ListiKennitalna></SvarInfoSaekjaSkilFramtala>"));
  ASSERT_TRUE(listed->ListiKennitalna.has_value());
  // Fatal on a mismatch, because the next line indexes item 2, which a shorter list would not
  // have.
  ASSERT_EQ(listed->ListiKennitalna->size(), 3u);
  EXPECT_EQ((*listed->ListiKennitalna)[2].Kennitala, std::optional<String>(u"0303302989"));
  EXPECT_FALSE(listed->VillubodSendingar.has_value());

  // No list element at all leaves the member without a value, which differs from the empty element
  // Villur below.
  const auto none = Result<tr::SvarInfoSaekjaSkilFramtala>(
      u"SaekjaSkilFramtala", Answer("SaekjaSkilFramtala",
                                    "<SvarInfoSaekjaSkilFramtala><SendingTokst>true"
                                    "</SendingTokst></SvarInfoSaekjaSkilFramtala>"));
  EXPECT_FALSE(none->ListiKennitalna.has_value());

  // The return element is SvarSkil although the record type is SvarInfoSkil. List items are named
  // after their element type: anyType for the texts, long for the 64-bit numbers.
  const auto checked = Result<tr::SvarInfoSkil>(
      u"SkilaFramtali",
      Answer("SkilaFramtali",
             "<SvarSkil><Abendingar><anyType>a</anyType><anyType>b"
             "</anyType></Abendingar><Villur/><Bradabirgdautreikningur_EldriForsendur>"
             "<long>-9000000000</long><long>7</long></Bradabirgdautreikningur_EldriForsendur>"
             "<Kvittun>AAEC/w==</Kvittun></SvarSkil>"));
  EXPECT_EQ(checked->Abendingar, (std::optional<std::vector<String>>{{u"a", u"b"}}));
  // An element that is present but empty gives a list of no items, not a missing list.
  EXPECT_EQ(checked->Villur, (std::optional<std::vector<String>>{std::vector<String>{}}));
  // -9000000000 does not fit in 32 bits, so a reader that narrowed the items would fail here.
  EXPECT_EQ(checked->Bradabirgdautreikningur_EldriForsendur,
            (std::optional<std::vector<int64_t>>{{-9000000000, 7}}));
  // The Base64 text decodes to the bytes 00 01 02 FF. The length 4 must be given, since the
  // literal begins with a zero byte and would otherwise make an empty string.
  EXPECT_EQ(checked->Kvittun, std::optional<std::string>(std::string("\x00\x01\x02\xff", 4)));

  // The pairs declare no members: their count survives, their content does not.
  const auto answers = Result<tr::SvarInfoSpurningarSvor>(
      u"SvorVidSpurningum",
      Answer("SvorVidSpurningum",
             "<SvarInfoSpurningarSvor><Born>"
             "<KeyValuePairOfStringString><Key>a</Key></KeyValuePairOfStringString>"
             "<KeyValuePairOfStringString/></Born></SvarInfoSpurningarSvor>"));
  EXPECT_EQ(answers->Born->size(), 2u);
}

TEST_F(TaxReturn, DeepAnswersRoundTrip) {
  tr::SvarInfoSaekjaAritunarupplysingar identity;
  // emplace returns a reference into identity, so what is set through person ends up in the record
  // that is written.
  auto& person = identity.Einstaklingsframtal.emplace();
  person.Einstaklingur.emplace().DanardagurMaka = {u"2020-01-01T00:00:00"};
  person.Maki.emplace().VSKNumer = u"12345";
  // Three children with nothing set must still be written as three empty Barn elements, or their
  // number would be lost.
  person.Born = std::vector<tr::Barn>(3);
  identity.Logadilaframtal.emplace().Fjarsysluskattskyldur = u"J";
  ExpectRoundTrip(
      identity,
      "<SvarInfoSaekjaAritunarupplysingar xmlns=\"" + kTax +
          "\"><SendingTokst>false"
          "</SendingTokst><Einstaklingsframtal><Einstaklingur><DanardagurMaka>2020-01-01T00:00:00"
          "</DanardagurMaka><Rettindaskra>false</Rettindaskra></Einstaklingur><Maki><Danardagur/>"
          "<VSKNumer>12345</VSKNumer></Maki><Born><Barn/><Barn/><Barn/></Born></"
          "Einstaklingsframtal>"
          "<Logadilaframtal><Fjarsysluskattskyldur>J</Fjarsysluskattskyldur></Logadilaframtal>"
          "</SvarInfoSaekjaAritunarupplysingar>");

  tr::SvarInfoFaGrunnArsreikningArsreikningaskra earlier;
  // With a fraction of a second and an offset from UTC: the comparison after reading fails if
  // either is dropped.
  earlier.Timastimpill = {u"2024-03-01T12:00:00.5-01:00"};
  auto& accounts = earlier.EldriArsreikningur.emplace();
  // The second shareholder has no share and an empty id, so a missing number and an empty text are
  // compared after reading as well.
  accounts.reiknHluthafarInnlend = {{0.1, u"0101302989", u"A"}, {std::nullopt, u"", u"B"}};
  accounts.fylgiskjal.skjal = std::string("%PDF-1.4\n", 9);
  const std::string written = WriteWsRecord(earlier);
  EXPECT_TRUE(ReadWsRecord<tr::SvarInfoFaGrunnArsreikningArsreikningaskra>(written) == earlier)
      << written;
  // 0.1 has no exact binary form. A longer spelling could read back as the same number and pass
  // the comparison above, so the written text is checked too.
  EXPECT_NE(written.find("<hlutur>0.1</hlutur>"), std::string::npos) << written;
}

TEST_F(TaxReturn, TheDeadlineListIsOneElementOfNamedItems) {
  // Each item leaves one member unset: the first is expected to be written with the kind Logadili,
  // the second without any Kennitala element.
  std::vector<tr::FrestlistiKennitala> list(2);
  list[0].Kennitala = u"0101302989";
  list[1].TegundKennitolu = tr::EnumTegundKennitolu::LogadiliStor;
  const String sender = u"5001012880", contact = u"";
  // The arguments go by address as untyped pointers in the operation's parameter order: list,
  // sender, contact. The compiler cannot catch a wrong order or type. The empty contact is still
  // expected as an empty Tengilidur element.
  const void* args[] = {&list, &sender, &contact};
  const TWsRequest request = WriteWsRequest(Interface(u"ThjonusturSoap"), u"SendaFrestlista", args);
  EXPECT_EQ(request.Action, u"skattur.test/framtal/SendaFrestlista");
  EXPECT_EQ(XmlOutline(request.Envelope),
            XmlOutline(Soap11Envelope(
                "<SendaFrestlista xmlns=\"" + kTax +
                "\"><Frestlisti><FrestlistiKennitala>"
                "<Kennitala>0101302989</Kennitala><TegundKennitolu>Logadili</TegundKennitolu>"
                "</FrestlistiKennitala><FrestlistiKennitala><TegundKennitolu>LogadiliStor"
                "</TegundKennitolu></FrestlistiKennitala></Frestlisti><Sendandi>5001012880"
                "</Sendandi><Tengilidur/></SendaFrestlista>")));
}

TEST_F(TaxReturn, AnnualAccountsGoInTheDataContractNamespace) {
  tr::csReikningur head;
  head.Kennitala = u"5001012880";
  head.EnginnErlendurHluthafiYfir10 = false;
  // The members stand in alphabetical order, as data contracts order them, and texts that were not
  // set appear as empty elements.
  const std::string expectedHead = "<csReikningur xmlns=\"" + kContract +
                                   "\"><AdalfundurDagsetning/>"
                                   "<EnginnErlendurHluthafiYfir10>false</"
                                   "EnginnErlendurHluthafiYfir10><Kennitala>5001012880</Kennitala>"
                                   "<Nafn/><Netfang/><Rekstrarform/><Tegund/></csReikningur>";
  EXPECT_EQ(XmlOutline(WriteWsRecord(head)), XmlOutline(expectedHead));
  // The empty elements must read back as the unset members of head for the two records to be
  // equal.
  EXPECT_TRUE(ReadWsRecord<tr::csReikningur>(expectedHead) == head);

  tr::csArsreikningur accounts;
  accounts.reikningur = head;
  accounts.stjornarmennErlendir = {{u"Jane"}};
  const String owner = u"5001012880", key = u"k", year = u"2023", sender = u"s", contact = u"c";
  const void* args[] = {&owner, &key, &year, &accounts, &sender, &contact};
  const TWsRequest request =
      WriteWsRequest(Interface(u"ThjonusturSoap"), u"SkilaArsreikningaskraArsreikningi", args);
  // The namespace changes inside the request: the operation and its plain parameters are in the
  // tax namespace, while Arsreikningur itself and everything below it are in the contract's. Lists
  // without items appear as empty elements, and the one foreign board member is wrapped in an
  // element named after its type.
  EXPECT_EQ(
      XmlOutline(request.Envelope),
      XmlOutline(Soap11Envelope(
          "<SkilaArsreikningaskraArsreikningi xmlns=\"" + kTax +
          "\"><Framteljandi>5001012880"
          "</Framteljandi><Veflykill>k</Veflykill><Tekjuar>2023</Tekjuar><d:Arsreikningur "
          "xmlns:d=\"" +
          kContract +
          "\"><d:eigendurErlendir/><d:eigendurInnlendir/><d:framkvaemdastjorarInnlendir/>"
          "<d:fylgiskjal><d:nafn/><d:skjal/></d:fylgiskjal><d:reiknFelagErlend/"
          "><d:reiknFelagInnlend/>"
          "<d:reiknHluthafarErlend/><d:reiknHluthafarInnlend/"
          "><d:reikningur><d:AdalfundurDagsetning/>"
          "<d:EnginnErlendurHluthafiYfir10>false</d:EnginnErlendurHluthafiYfir10><d:Kennitala>"
          "5001012880</d:Kennitala><d:Nafn/><d:Netfang/><d:Rekstrarform/><d:Tegund/></d:reikningur>"
          "<d:skodunarmennInnlendir/><d:stjornarmennErlendir><d:csStjornarmennErlendir><d:nafn>Jane"
          "</d:nafn></d:csStjornarmennErlendir></d:stjornarmennErlendir><d:stjornarmennInnlendir/>"
          "</d:Arsreikningur><Sendandi>s</Sendandi><Tengilidur>c</Tengilidur>"
          "</SkilaArsreikningaskraArsreikningi>")));

  // A nil marker reads as the empty value.
  const auto earlier = Result<tr::SvarInfoFaGrunnArsreikningArsreikningaskra>(
      u"FaGrunnArsreikningFraArsreikningaskra",
      Answer("FaGrunnArsreikningFraArsreikningaskra",
             "<SvarInfoFaGrunnArsreikningArsreikningaskra><EldriArsreikningur><d:reikningur "
             "xmlns:d=\"" +
                 kContract +
                 "\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"><d:Nafn i:nil=\"true\"/>"
                 "<d:Ar>2022</d:Ar></d:reikningur></EldriArsreikningur>"
                 "</SvarInfoFaGrunnArsreikningArsreikningaskra>"));
  ASSERT_TRUE(earlier->EldriArsreikningur.has_value());
  // Ar comes after the nil Nafn in the answer, so this also shows that reading goes on past a nil
  // element.
  EXPECT_EQ(earlier->EldriArsreikningur->reikningur.Ar, std::optional<int32_t>(2022));
  EXPECT_EQ(earlier->EldriArsreikningur->reikningur.Nafn, u"");
}

TEST_F(TaxReturn, FragmentsTravelAsMarkupAndTextAsEscapedText) {
  // Holds an attribute, an escaped ampersand and a letter outside ASCII, each of which must come
  // through unchanged.
  TXmlData returnDocument{u"<Framtal ar=\"2024\"><Liður>1 &amp; 2</Liður></Framtal>"};
  const bool calculate = true;
  const String sender = u"s", contact = u"c";
  const void* args[] = {&returnDocument, &calculate, &sender, &contact};
  const TWsRequest markup = WriteWsRequest(Interface(u"ThjonusturSoap"), u"SkilaFramtali", args);
  EXPECT_EQ(XmlOutline(markup.Envelope),
            XmlOutline(Soap11Envelope(
                "<SkilaFramtali xmlns=\"" + kTax +
                "\"><XmlFramtal><Framtal ar=\"2024\">"
                "<Liður>1 &amp; 2</Liður></Framtal></XmlFramtal><FaBradabirgdarutreikning>"
                "true</FaBradabirgdarutreikning><Sendandi>s</Sendandi><Tengilidur>c"
                "</Tengilidur></SkilaFramtali>")));

  // The same characters as a plain String. args keeps only its address, so it has to live until
  // the request is written.
  const String asText = returnDocument.Markup;
  // Only the first argument changes its type for SkilaFramtaliStr; the other three pointers are
  // used again as they are.
  args[0] = &asText;
  const TWsRequest text = WriteWsRequest(Interface(u"ThjonusturSoap"), u"SkilaFramtaliStr", args);
  // Looks in the raw envelope, where the escaping is visible: the angle brackets become entities,
  // while the quotes around 2024 stay.
  EXPECT_NE(text.Envelope.find("<XmlFramtal>&lt;Framtal ar=\"2024\"&gt;"), std::string::npos)
      << text.Envelope;

  const auto answer = Result<tr::SvarInfoSkil>(
      u"SkilaFramtali", Answer("SkilaFramtali",
                               "<SvarSkil><XmlFramtal><Framtal ar=\"2024\"><Liður>1 &amp; 2"
                               "</Liður></Framtal></XmlFramtal></SvarSkil>"));
  ASSERT_TRUE(answer->XmlFramtal.has_value());
  // The fragment stands within the answer's default namespace, yet its markup must come back
  // without an added xmlns and with &amp; still escaped.
  EXPECT_EQ(answer->XmlFramtal->Markup, returnDocument.Markup);
}

}  // namespace
}  // namespace brennic::test
