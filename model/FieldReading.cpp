#include "model/FieldReading.h"

#include "model/NumberText.h"

TFieldReading ReadNumberField(const std::string& Text, const std::string& Message) {
    TFieldReading r;
    double v = 0.0;
    if (TryTextToFloat(Text, v))
        r.Value = v;
    else
        r.Message = Message;
    return r;
}

TFieldReading ReadNumberField(const std::string& Text, const std::string& Message, const TFieldReplacement& Negative) {
    TFieldReading r = ReadNumberField(Text, Message);
    if (r.Value && *r.Value < 0.0) {
        if (Negative.Value) r.Value = *Negative.Value;
        r.WriteBack = Negative.Text;
    }
    return r;
}
