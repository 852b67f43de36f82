// The files a company needs for the member table class to open, post and look up.
#pragma once

// Expands to a bare list of file names for a fixture's braced constructor argument, so a test can
// append further files after it, as the movement tests do. It has no trailing comma, and each line
// but the last must end in its backslash or the macro stops there.
#define BRENNIC_MEMBER_TABLE_FILES                                                                \
  u"ARCUST", u"CURHEADS", u"GEDEFREC", u"GEMEMO", u"GENUMBER", u"CRPROSP", u"ORMEMFEE",           \
      u"ORFEEHEA", u"ORFEEHIS", u"GEPERSON", u"GEPERLNK", u"NATION", u"SOHMISC", u"GETASKS",      \
      u"ARCBAL", u"GEPROFID", u"ARTRANS", u"GEACTLNK", u"POSTCODE", u"ORJHEAD", u"ORJLINE", u"DOFUNDS", \
      u"ORPJHEAD", u"ORPJLINE", u"ARITMRCV", u"ARCONTCT", u"CRATLNK", u"ORMEMCAH", u"ORMEMSHP",   \
      u"ORMEMEDU", u"ARINCODE", u"ORGRLINK", u"ORGRHEAD", u"ORGRLINE", u"GEACTLOG", u"GEPERIOD",  \
      u"ARPTERM", u"ARSETTLE", u"LOHEADS", u"LOLINES", u"INBARCOD", u"INITEMS", u"GEMD5HAS", \
      u"ARGROUPS", u"CRATTRHE", u"CRATTRLI", u"ORJKLOG", u"IDBXMLH", u"GLPJHEAD", u"GLPJLINE",   \
      u"MEMBCOMP", u"ORBALINK", u"GEPAYBAL", u"GEPAYLNK", u"BATRSET", u"MEPPHEAD", u"GEFILELI",   \
      u"GECTRLN", u"GECTRLS", u"ARWORKPL"
