#pragma once
// The base of every question script: one question while it is on screen. It holds the frame
// records, the pictures of the question's pack, the demonstration steps, the catalogue record,
// the owner window and the key callback; it moves the question from frame to frame, records the
// methods the learner used, and scores the question at its last frame.
//
// Ownership: every window and every object made while the question lives is handed to it
// (AddWnd / AddObject, or NewWnd / NewObject) and destroyed with it; all other pointers between
// them are plain references. Exactly one question is current: Globals::s_pFrameMgr.

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/CDBImage.h"
#include "app/HintLineFlags.h"
#include "engine/CObject.h"
#include "platform/gfx/Font.h"
#include "platform/ui/Hwnd.h"

namespace plat::gfx {
class Bitmap;
}
namespace plat::ui {
class Window;
}
class CTM;
class CButtonST;
class CFrame;
class CFrameInfo;
class CRecEvent;

class CFrameMgr : public CObject {
public:
    using UINT = plat::ui::UINT;
    // The question's key callback: (virtual key, repeat count, flags); callers pass (vk, 0, 0)
    // and ignore the result.
    using KeyCallback = std::function<int(UINT vk, UINT repeat, UINT flags)>;
    // A demonstration step; the demonstration code that adds one gives its deleter.
    using SlideStep = std::unique_ptr<CRecEvent, void (*)(CRecEvent*)>;

    CFrameMgr();
    ~CFrameMgr() override;

    // ---- Ownership ----
    // Takes a window made while the question lives; answers it.
    template <class T>
    T* AddWnd(std::unique_ptr<T> wnd) {
        T* raw = wnd.get();
        if (raw != nullptr) {
            m_arrWnds.push_back(std::move(wnd));
        }
        return raw;
    }
    template <class T>
    T* AddObject(std::unique_ptr<T> obj) {
        T* raw = obj.get();
        if (raw != nullptr) {
            m_arrObjects.push_back(std::move(obj));
        }
        return raw;
    }
    template <class T, class... Args>
    T* NewWnd(Args&&... args) {
        return AddWnd(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <class T, class... Args>
    T* NewObject(Args&&... args) {
        return AddObject(std::make_unique<T>(std::forward<Args>(args)...));
    }

    // ---- Set-up by the starters ----
    void SetOwner(plat::ui::Window* owner) { m_pOwner = owner; }
    void SetShowHelp(std::int32_t show) { m_bShowHelp = show; }
    std::int32_t GetShowHelp() const { return m_bShowHelp; }
    void SetTM(CTM* tm) { m_pTM = tm; }

    // ---- Frames ----
    // Makes frame n current: hides the frame left, shows frame n, installs its handlers on its
    // first show, scores the question at the last frame and shows the hints of the others.
    void GotoFrame(int n);
    void FirstFrame() { GotoFrame(1); }
    void PrevFrame();
    void NextFrame();
    // Callback forms, acting on the current question whatever they are called on; answer 0.
    static int OnNextFrame();
    static int OnPrevFrame();
    static int OnMethodNext();  // method 1 of the current frame, then the next frame
    // Records that `method` (1-based) was used on `frame` (1-based): a detail row, and for its
    // first use a method row and a method-file line. 0 while the demonstration runs or for a
    // frame or method that does not exist, else 1.
    int RecordMethod(int frame, int method);
    // RecordMethod in two steps, for a move the learner waits to see: the method marked used
    // (what scoring reads) before the move, and its rows and line stored once the display has
    // been handed on (a database commit takes milliseconds). Nothing to store while the
    // demonstration runs or for a frame or method that does not exist.
    struct MethodRecord {
        int kmid = 0, id = 0, frame = 0, method = 0;
        std::string op_id;
        bool first_use = false;  // also the method row and the method-file line
        std::filesystem::path method_file;
    };
    std::optional<MethodRecord> MarkMethod(int frame, int method);
    static void StoreMethod(const MethodRecord& record);
    // Marks `method` used on the current frame, moves (`move`), and stores after the display.
    void RecordAndMove(int method, const std::function<void()>& move);

    // The hook of the question scripts: called with n the first time frame n is shown, and once
    // with 0 after the frame windows are built.
    virtual void InstallFrameHandlers(int n) {}
    virtual void SpareHook() {}

    // Re-places the windows attached to the current frame (the main window moved).
    void PlaceAttached(int x, int y);
    CFrame* GetCurFrameWnd() const;
    bool AcceptText(std::string text) { return true; }

    // ---- Pictures ----
    // A picture by name, letter case aside: the question's pack, else the subject's shared
    // store ("share\<name>"). Owned by its store; null when neither holds it.
    // A question picture is decoded here when it is first asked for.
    plat::gfx::Bitmap* FindImage(const std::string& name) const;
    void FreeImages();
    // A row of picture buttons on `record`'s frame window from (x, y) on, one per name prefix,
    // left to right: each shows FindImage("<prefix>in.jpg") under the mouse and
    // "<prefix>out.jpg" otherwise, takes its picture's size and the next one starts at its right
    // edge. The buttons belong to the question; the list is the caller's. Nothing calls it.
    std::vector<CButtonST*> CreateImageButtons(CFrameInfo* record,
                                               const std::vector<std::string>& prefixes, int x,
                                               int y);

    // Records `method` and moves `advance` frames on when the cursor lies in rectangle figure
    // `figure` (0-based) of the current frame.
    bool HitFigure(int advance, int figure, int method);

    // ---- Demonstration ----
    // Appends the steps of the demonstration script the pack reader left in the resource folder
    // (.slide.dat) and removes the working files. `message` shows the text of a line with an
    // unknown command word; empty, a message box shows it (UI thread only).
    void LoadSlideScript(const std::function<void(const std::string&)>& message = {});

    // ---- Building (the factory) ----
    void ExtractPack();
    // Reads the frame records from the deciphered course text (GBK INI bytes). Empty, or what
    // makes the text damaged (a count of hint lines more than the file's keys, or below 0), for
    // the log; a damaged question must not open.
    std::string ReadFrames(std::string_view course_text);
    void CreateFrameWindows();
    // Each frame's hint-line flags, frame 1 first, for the method records.
    std::vector<std::vector<HintLineFlags>> HintLineFlagsOfFrames() const;
    int FrameRecordCount() const { return static_cast<int>(m_arrFrames.size()); }
    CFrameInfo* FrameRecord(int n) const;  // 1-based; null outside the frames
    std::filesystem::path MethodFilePath() const;
    // Writes the frame records as course text (GBK) to course.ini in the folder m_strID of the
    // program folder: the frame count, and for each frame its background, hint figures, hint box
    // and hint lines. Nothing happens when the file cannot be made. Nothing calls it.
    void WriteCourseIni();
    std::filesystem::path CourseIniPath() const;
    // Adds the question's pictures from the picture database (Globals::s_pImageConn, the
    // tb_image rows of this question's id), each decoded when first needed as a pack's picture
    // is; the first that is no picture ends the rows. A database error or no rows is told to
    // the learner. Nothing calls it.
    void LoadImagesFromDB();

    std::string m_strID;
    std::int32_t m_nID = 0;
    std::int32_t m_nFrameCount = 0;
    CTM* m_pTM = nullptr;  // not owned; null = nothing is scored
    std::int32_t m_bTest = 0;
    // Outside an exam each frame sizes the window that holds it to its picture and stands 36
    // lines down in it (the main window's pages); a page with its own layout beside the frame
    // (the dialog road's player) keeps its size and the frame where the question was made.
    bool m_bSizeOwner = true;
    std::int32_t m_bHintEdited = 0;
    ImageMap m_mapImages;
    ImageList m_arrImages;
    std::vector<SlideStep> m_arrSlide;
    std::int32_t m_nCurFrame = 0;
    std::vector<CFrameInfo*> m_arrFrames;  // the records belong to m_arrObjects
    std::vector<std::unique_ptr<CObject>> m_arrObjects;
    std::vector<std::unique_ptr<plat::ui::Window>> m_arrWnds;
    plat::ui::Window* m_pOwner = nullptr;  // not owned
    std::int32_t m_nX = 0;
    std::int32_t m_nY = 0;
    std::int32_t m_bShowHelp = 0;
    std::time_t m_tStart = 0;
    std::time_t m_tEnd = 0;
    std::int32_t m_bAutoHint = 0;
    KeyCallback m_pfnOnKey;

private:
    // The picture FindImage gives, its pixels possibly not decoded yet: the frame windows take
    // their size and keep its address when they are built.
    plat::gfx::Bitmap* FramePicture(const std::string& name) const;
    // Tells `frame` that its background, the question's picture `name`, shows as it is, so that
    // the display can send the picture's own JPEG (nothing for a picture of the shared store).
    void ShowAsIs(plat::ui::Window* frame, const std::string& name) const;
    // Decodes the frame's background and overlay if still pending. When the frame is being
    // shown, a picture that does not decode is told as a damaged pack is at the opening (once
    // for the question); decoded ahead, it waits until then.
    void DecodeFramePictures(CFrameInfo* record, bool showing);
    // Starts decoding the frame's pending pictures on threads of their own; DecodeFramePictures
    // takes the results.
    void StartDecodingFramePictures(CFrameInfo* record);
    // Decodes frame n's pictures once the display has been handed on, unless the question has
    // gone by then.
    void DecodeAfterDisplay(int n);

    void LeaveFrame(CFrameInfo* record);
    void ScoreLastFrame();
    void ShowFrameHints(CFrameInfo* record);

    plat::gfx::Font m_font;  // the shared control font, Globals::s_pFrameFont
    bool m_bPictureErrorTold = false;
    // Held while the question lives; work queued for after the display checks it.
    std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);
};
