/*
 * Holds the tasks of the file-system graders as data, one table for each code, and hands them out
 * through FileItems. RunFileTask walks a table from top to bottom and numbers its items from 1, so
 * moving an item changes its number. Within an item the order of the tests matters as well,
 * because the last failing test with a text decides what is shown. The points of each table add up
 * to 15, and the registered total follows them.
 */
#include "graders/files/FileTable.h"

namespace graders::files {

namespace {

// A rename takes two tests, the old name gone and the new one there. If WinC was left alone, all
// three tests of the second item fail and the text about the missing document is shown, being the
// last. The copy of WinF is checked for its old name only inside the target folder, since copying
// leaves the source in place. The shortcut may name its target in 8.3 form, yet the file looked
// for afterwards is the long SHORTCUT1.orvix.
const std::vector<FileItem> kXp1001 = {
    {4,
     "按要求建立目录结构\\数码设备\\手机，\\数码设备\\摄影摄像\\相机\\数码相机",
     {Has("\\数码设备\\手机", "未按要求建立文件夹“\\数码设备\\手机”"),
      Has("\\数码设备\\摄影摄像\\相机\\数码相机",
          "未按要求建立文件夹“\\数码设备\\摄影摄像\\相机\\数码相机”")}},
    {3,
     "WinC目录重命名为Photo，创建了文件照片记录.doc",
     {Gone("\\WinC", "WinC目录未重命名为Photo！"), Has("\\Photo", "WinC目录未重命名为Photo！"),
      Has("\\Photo\\照片记录.doc", "文件“照片记录.doc”未创建！")}},
    {1, "WinE文件删除成功", {Gone("\\WinE", "WinE文件夹未删除！")}},
    {3,
     "按要求将WinF文件夹复制到“数码相机”文件夹中并重命名为“家用数码相机”",
     {Gone("\\数码设备\\摄影摄像\\相机\\数码相机\\WinF",
           "未按要求将WinF文件夹重命名为家用数码相机"),
      Has("\\数码设备\\摄影摄像\\相机\\数码相机\\家用数码相机",
          "未按要求将WinF文件夹重命名为家用数码相机")}},
    {4,
     kShortcutPass,
     {Link("\\WinA\\快捷1.lnk", "\\WINXP\\SHORTCUT1.orvix", "\\WINXP\\SHORTC~1.orv")}},
};

// The copied files are those with t as third character, such as 1STBOOT and pate; copying keeps
// the sources, so only the new places are tested. FolderB is moved instead, and the Gone test
// tells that from a copy. The Link has no 8.3 form, so its target is compared once, with the long
// suffix.
const std::vector<FileItem> kXp1002 = {
    {3,
     "按要求建立目录结构\\Computer\\应用技术，\\Computer\\实践课程，\\Computer\\软件工程\\编程思想",
     {Has("\\Computer\\应用技术", "未按要求建立文件夹“\\Computer\\应用技术”"),
      Has("\\Computer\\实践课程", "未按要求建立文件夹“\\Computer\\实践课程”"),
      Has("\\Computer\\软件工程\\编程思想", "未按要求建立文件夹“\\Computer\\软件工程\\编程思想”")}},
    {3,
     "按要求将第3个字符为t的文件复制到“文件整理”文件夹中",
     {Has("\\文件整理\\1STBOOT.BMP", "未按要求复制文件“\\文件整理\\1STBOOT”"),
      Has("\\文件整理\\INTERNET.txt", "未按要求复制文件“\\文件整理\\INTERNET”"),
      Has("\\文件整理\\NETWORK.txt", "未按要求复制文件“\\文件整理\\NETWORK”"),
      Has("\\文件整理\\pate.txt", "未按要求复制文件“\\文件整理\\pate”")}},
    {1,
     "FolderE目录重命名为duoduo",
     {Gone("\\FolderE", "FolderE目录未重命名为duoduo！"),
      Has("\\duoduo", "FolderE目录未重命名为duoduo！")}},
    {1,
     "删除演示文稿1.ppt和新增演示文稿1.xls",
     {Gone("\\Files\\演示文稿1.ppt", "演示文稿1.ppt文件未删除，未创建演示文稿1.xls！"),
      Has("\\Files\\演示文稿1.xls", "演示文稿1.ppt文件未删除，未创建演示文稿1.xls！")}},
    {3,
     "FolderB文件剪切到FolderF文件夹",
     {Gone("\\FolderB", "未成功剪切文件到\\FolderF\\FolderB！"),
      Has("\\FolderF\\FolderB", "未成功剪切文件到\\FolderF\\FolderB！")}},
    {1,
     "按要求创建\\FolderD\\xiaoli.wav和剪切文件至\\文件整理\\xiaoli.zip",
     {Has("\\FolderD\\xiaoli.wav", "未成功创建\\FolderD\\xiaoli.wav！"),
      Has("\\文件整理\\xiaoli.zip", "未成功剪切文件至\\文件整理\\xiaoli.zip！")}},
    {3, kShortcutPass, {Link("\\FolderG\\美丽的花.lnk", "\\Files\\flower.orvix")}},
};

// Each deleted file has its own text. If Compare.cmf and Menu.cmf are both still there, the
// learner reads about Menu.cmf, the later of the two. Upper or lower case in an extension makes no
// difference to the lookup.
const std::vector<FileItem> kXp1003 = {
    {4,
     "按要求建立目录结构\\音乐\\古典音乐，\\音乐\\流行音乐\\国内歌手\\女歌手",
     {Has("\\音乐\\古典音乐", "未按要求建立文件夹“\\音乐\\古典音乐”"),
      Has("\\音乐\\流行音乐\\国内歌手\\女歌手",
          "未按要求建立文件夹“\\音乐\\流行音乐\\国内歌手\\女歌手”")}},
    {3,
     "按要求建删除扩展名是cmf的文件",
     {Gone("\\wink\\Compare.cmf", "未按要求删除扩展名是cmf的文件“\\wink\\Compare.cmf”"),
      Gone("\\wink\\CSSSET.CMF", "未按要求删除扩展名是cmf的文件“\\wink\\CSSSET.CMF”"),
      Gone("\\wink\\Menu.cmf", "未按要求删除扩展名是cmf的文件“\\wink\\Menu.cmf”"),
      Gone("\\wink\\Folder1\\TCL_CN.CMF",
           "未按要求删除扩展名是cmf的文件“\\wink\\Folder1\\TCL_CN.CMF”")}},
    {1,
     "更名1.AS重命名为edu2014.AS",
     {Gone("\\wink\\更名1.AS", "更名1.AS未重命名为edu2014.AS！"),
      Has("\\wink\\edu2014.AS", "更名1.AS未重命名为edu2014.AS！")}},
    {1,
     "按要求移动文件",
     {Gone("\\考试A", "未按要求移动文件"), Has("\\音乐\\考试A", "未按要求移动文件")}},
    {1, "考试C文件删除成功", {Gone("\\考试C", "考试C文件夹未删除")}},
    {4, kShortcutPass, {Link("\\音乐\\位图1.lnk", "\\wink\\快捷1.bmp")}},
    {1, "按要求解压文件", {Has("\\音乐\\古典音乐\\音频1.wav", "未按要求解压文件")}},
};

// The Gone tests of the second item have empty texts: files copied instead of moved fail the item
// without setting a message, while a file missing from 天津 is named by its Has test. In the first
// item a missing 湖南 fails 长沙 too, and the text for 长沙 replaces the one for 湖南.
const std::vector<FileItem> kXp1004 = {
    {4,
     "按要求建立目录结构",
     {Has("\\中国\\湖南", "未按要求建立文件夹“\\中国\\湖南”"),
      Has("\\中国\\湖南\\长沙", "未按要求建立文件夹“\\中国\\湖南\\长沙”"),
      Has("\\中国\\石家庄", "未按要求建立文件夹“\\中国\\石家庄”"),
      Has("\\中国\\石家庄\\桥西区", "未按要求建立文件夹“\\中国\\石家庄\\桥西区”")}},
    {4,
     "按要求将第4个字符为t的文件移动到“天津”文件夹中",
     {Gone("\\wind\\CNNTROL.DLL", ""), Gone("\\wind\\DB3TRNV3.ZIP", ""),
      Gone("\\wind\\Status.AVI", ""), Gone("\\wind\\SUDTEST.AVI", ""),
      Has("\\天津\\CNNTROL.DLL", "未按要求移动文件“\\天津\\CNNTROL.DLL”"),
      Has("\\天津\\DB3TRNV3.ZIP", "未按要求移动文件“\\天津\\DB3TRNV3.ZIP”"),
      Has("\\天津\\Status.AVI", "未按要求移动文件“\\天津\\Status.AVI”"),
      Has("\\天津\\SUDTEST.AVI", "未按要求移动文件“\\天津\\SUDTEST.AVI”")}},
    {2,
     "南京目录重命名为江苏省会",
     {Gone("\\南京", "南京目录未重命名为江苏省会"),
      Has("\\江苏省会", "南京目录未重命名为江苏省会")}},
    {2, "按要求创建文本文档", {Has("\\家乡\\House.txt", "未按要求创建“\\家乡\\House.txt”")}},
    {1, "按要求删除文件“沈阳”", {Gone("\\沈阳", "未按要求删除文件“沈阳”")}},
    {1,
     "按要求移动文件",
     {Gone("\\石家庄", "未按要求移动文件“\\河北\\石家庄”"),
      Has("\\河北\\石家庄", "未按要求移动文件“\\河北\\石家庄”")}},
    {1,
     "按要求解压文件",
     {Has("\\中国\\复杂多样的地形.doc", "未按要求解压文件"),
      Has("\\中国\\山.jpg", "未按要求解压文件"), Has("\\中国\\隐居.jpg", "未按要求解压文件")}},
};

// Testing the deepest folder covers its parents, so 龙虾 stands for the whole chain above it. The
// last item looks for the unpacked files in \度假\三亚, a folder from the first item; without it both
// items fail.
const std::vector<FileItem> kXp1005 = {
    {4,
     "按要求建立目录结构",
     {Has("\\度假\\马来西亚", "未按要求建立文件夹“\\度假\\马来西亚”"),
      Has("\\度假\\三亚\\亚龙湾\\龙虾", "未按要求建立文件夹“\\度假\\三亚\\亚龙湾\\龙虾”")}},
    {4,
     "按要求复制第2个字符是s的文件到FolderA文件夹中",
     {Has("\\FolderA\\1STBOOT.BMP", "未按要求复制文件夹“\\FolderA\\1STBOOT.BMP”"),
      Has("\\FolderA\\ISUN0804.LGD", "未按要求复制文件夹“\\FolderA\\ISUN0804.LGD”")}},
    {1,
     "音乐目录重命名为music",
     {Gone("\\音乐", "音乐目录未重命名为music"), Has("\\music", "音乐目录未重命名为music")}},
    {1,
     "按要求移动文件",
     {Gone("\\Files\\flower.orvix", "未按要求移动文件“\\FolderB\\flower.orvix”"),
      Has("\\FolderB\\flower.orvix", "未按要求移动文件“\\FolderB\\flower.orvix”")}},
    {1, "按要求创建文本文档", {Has("\\大海\\fish.txt", "未按要求创建“\\大海\\fish.txt”")}},
    {2, kShortcutPass, {Link("\\食品\\鸡蛋.lnk", "\\Files\\egg.orvix")}},
    {2,
     "按要求解压文件",
     {Has("\\度假\\三亚\\海南三亚天涯海角.doc", "未按要求解压文件"),
      Has("\\度假\\三亚\\三亚.jpg", "未按要求解压文件")}},
};

// Names are found without regard to case, so edu2014.AS satisfies the test for Edu2014.AS. The
// first item must leave 考试B in place for the move of 考试D to pass, since that folder is looked for
// inside it.
const std::vector<FileItem> kXp1006 = {
    {5,
     "按要求建立目录结构",
     {Has("\\考试B\\试卷2", "未按要求建立文件夹“\\考试B\\试卷2”"),
      Has("\\考试B\\试卷1\\试卷4\\试卷3", "未按要求建立文件夹“\\考试B\\试卷1\\试卷4\\试卷3”")}},
    {5,
     "按要求建删除扩展名是cmf的文件",
     {Gone("\\program\\Menu.cmf", "未按要求删除扩展名是cmf的文件“\\program\\Menu.cmf”"),
      Gone("\\program\\Folder1\\Folder6\\TCL_CN.CMF",
           "未按要求删除扩展名是cmf的文件“\\program\\Folder1\\Folder6\\TCL_CN.CMF”")}},
    {2,
     "更名1.AS重命名为Edu2014.AS",
     {Gone("\\program\\更名1.AS", "更名1.AS未重命名为Edu2014.AS"),
      Has("\\program\\Edu2014.AS", "更名1.AS未重命名为Edu2014.AS")}},
    {2,
     "按要求移动文件",
     {Gone("\\考试D", "未按要求移动文件“\\考试B\\考试D”"),
      Has("\\考试B\\考试D", "未按要求移动文件“\\考试B\\考试D”")}},
    {1, "按要求删除文件夹", {Gone("\\考试E", "未按要求删除文件夹“\\考试E”")}},
};

// FolderC serves two items: the copies with t as third character and the new duoduo.txt. FolderB
// is to be copied, so only its place in FolderF is tested and the original may stay.
const std::vector<FileItem> kXp1007 = {
    {4,
     "按要求建立目录结构",
     {Has("\\FolderA\\湖南省", "未按要求建立文件夹“\\FolderA\\湖南省”"),
      Has("\\FolderA\\湖北省", "未按要求建立文件夹“\\FolderA\\湖北省”"),
      Has("\\FolderA\\河北省\\石家庄", "未按要求建立文件夹“\\FolderA\\河北省\\石家庄”")}},
    {4,
     "按要求复制第3个字符是t的文件到FolderC文件夹中",
     {Has("\\FolderC\\1STBOOT.BMP", "未按要求复制文件夹“\\FolderC\\1STBOOT.BMP”"),
      Has("\\FolderC\\BOTTOM.TXT", "未按要求复制文件夹“\\FolderC\\BOTTOM.TXT”"),
      Has("\\FolderC\\INTERNET.txt", "未按要求复制文件夹“\\FolderC\\INTERNET.txt”"),
      Has("\\FolderC\\NETWORK.TXT", "未按要求复制文件夹“\\FolderC\\NETWORK.TXT”")}},
    {1,
     "FolderD文件夹重命名为China",
     {Gone("\\FolderD", "FolderD文件夹未重命名为China"),
      Has("\\China", "FolderD文件夹未重命名为China")}},
    {2,
     "按要求删除文件",
     {Gone("\\program\\演示文稿2.ppt", "未按要求删除文件“\\program\\演示文稿2.ppt”")}},
    {2, "按要求复制文件夹", {Has("\\FolderF\\FolderB", "未按要求复制文件夹“\\FolderF\\FolderB”")}},
    {2,
     "按要求创建文本文档",
     {Has("\\FolderC\\duoduo.txt", "未按要求创建文本文档“\\FolderC\\duoduo.txt”")}},
};

}  // namespace

// The span points into the static vectors above and copies nothing. They are filled at run time,
// so do not call this from the static initialiser of another source file.
std::span<const FileItem> FileItems(int code) {
    switch (code) {
        case 1001:
            return kXp1001;
        case 1002:
            return kXp1002;
        case 1003:
            return kXp1003;
        case 1004:
            return kXp1004;
        case 1005:
            return kXp1005;
        case 1006:
            return kXp1006;
        case 1007:
            return kXp1007;
        default:
            // With an empty span RunFileTask appends no items.
            return {};
    }
}

}  // namespace graders::files
