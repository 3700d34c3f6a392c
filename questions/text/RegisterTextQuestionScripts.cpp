// Registration of the question classes with the question factory.

#include "engine/CreateQuestion.h"
#include "questions/text/QuestionScripts.h"
#include "questions/text/TextQuestionClasses.h"

namespace {

template <class T>
void Register() {
    RegisterQuestionClass(
        T::kId, [] { return new T; }, [] { return TableQuestion::Judges(T::kId); });
}

}  // namespace

void RegisterTextQuestionScripts() {
    Register<CTM1001>();
    Register<CTM1002>();
    Register<CTM1003>();
    Register<CTM1004>();
    Register<CTM1005>();
    Register<CTM1006>();
    Register<CTM1007>();
    Register<CTM1008>();
    Register<CTM1009>();
    Register<CTM1010>();
    Register<CTM1011>();
    Register<CTM1012>();
    Register<CTM1013>();
    Register<CTM1014>();
    Register<CTM1015>();
    Register<CTM1016>();
    Register<CTM1017>();
    Register<CTM1018>();
    Register<CTM1019>();
    Register<CTM1020>();
    Register<CTM1021>();
    Register<CTM1022>();
    Register<CTM1023>();
    Register<CTM1024>();
    Register<CTM1025>();
    Register<CTM1026>();
    Register<CTM1027>();
    Register<CTM1028>();
    Register<CTM1029>();
    Register<CTM1030>();
    Register<CTM1031>();
    Register<CTM1032>();
    Register<CTM1033>();
    Register<CTM1034>();
    Register<CTM1035>();
    Register<CTM1036>();
    Register<CTM1037>();
    Register<CTM1038>();
    Register<CTM1039>();
    Register<CTM1040>();
    Register<CTM1041>();
    Register<CTM1042>();
    Register<CTM1043>();
    Register<CTM1044>();
    Register<CTM1045>();
    Register<CTM1046>();
    Register<CTM1047>();
    Register<CTM1048>();
    Register<CTM1049>();
    Register<CTM1050>();
    Register<CTM1051>();
    Register<CTM1052>();
    Register<CTM1053>();
    Register<CTM1054>();
    Register<CTM1055>();
    Register<CTM1056>();
    Register<CTM1057>();
    Register<CTM1058>();
    Register<CTM1059>();
    Register<CTM1060>();
    Register<CTM1061>();
    Register<CTM1062>();
    Register<CTM1063>();
    Register<CTM1064>();
    Register<CTM1065>();
    Register<CTM1066>();
    Register<CTM1067>();
    Register<CTM1068>();
    Register<CTM1069>();
    Register<CTM1070>();
    Register<CTM1071>();
    Register<CTM1072>();
    Register<CTM1073>();
    Register<CTM1074>();
    Register<CTM1075>();
    Register<CTM1076>();
    Register<CTM1077>();
    Register<CTM1078>();
    Register<CTM1079>();
    Register<CTM1080>();
    Register<CTM1081>();
    Register<CTM1082>();
    Register<CTM1083>();
    Register<CTM1084>();
    Register<CTM1085>();
    Register<CTM1086>();
    Register<CTM1087>();
    Register<CTM1088>();
    Register<CTM1089>();
    Register<CTM1090>();
    Register<CTM1091>();
    Register<CTM1092>();
    Register<CTM1093>();
    Register<CTM1094>();
    Register<CTM1095>();
    Register<CTM1096>();
    Register<CTM1097>();
    Register<CTM1098>();
    Register<CTM1099>();
    Register<CTM1100>();
    Register<CTM1101>();
    Register<CTM1102>();
    Register<CTM1103>();
    Register<CTM1104>();
    Register<CTM1105>();
    Register<CTM1106>();
    Register<CTM1107>();
    Register<CTM1108>();
    Register<CTM1109>();
    Register<CTM1110>();
    Register<CTM1111>();
    Register<CTM1112>();
    Register<CTM1113>();
    Register<CTM1114>();
    Register<CTM1115>();
    Register<CTM1116>();
    Register<CTM1117>();
    Register<CTM1118>();
    Register<CTM1119>();
    Register<CTM1120>();
    Register<CTM1121>();
    Register<CTM1122>();
    Register<CTM1123>();
    Register<CTM1124>();
    Register<CTM1125>();
    Register<CTM1126>();
    Register<CTM1127>();
    Register<CTM1128>();
    Register<CTM1129>();
    Register<CTM1130>();
    Register<CTM1131>();
    Register<CTM1132>();
    Register<CTM1133>();
    Register<CTM1134>();
    Register<CTM1135>();
}
