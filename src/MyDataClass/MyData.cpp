/*
 * Formats an item as one line of text.
 */
#include "MyDataClass/MyData.h"

namespace MyDataClass {

QString MyData::toString() const {
    // The free text goes in last, so a "%1" typed in it stays.
    return QStringLiteral("Id:%1 Label:%2 Date:%3 (%4-%5) Layer:%6 Value:%7 Text:%8")
        .arg(Id)
        .arg(Label)
        .arg(Date.toString())
        .arg(X)
        .arg(Y)
        .arg(Layer)
        .arg(Value)
        .arg(Text);
}

} // namespace MyDataClass
