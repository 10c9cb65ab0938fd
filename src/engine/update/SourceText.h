#pragma once
// A source's bytes as the text of its table: taken out of a zip archive when the publisher
// zips it, decoded, and refused with the reason when they are no result file (a web page where
// a table was expected, binary data, an archive without a table, more than a draws file holds).

#include <QByteArray>
#include <QString>

// The text, or an empty one and (fault) why.
QString SourceText(const QByteArray& bytes, bool zipped, QString& fault);
