// Records frames into one folder as numbered PNG files, frame-0001.png,
// frame-0002.png, ... (five digits and more past 9999), each face pixel a
// `scale` x `scale` block: what `gaugehost run --record DIR` writes of every
// frame its scenario draws, and what scripts/lib/animate turns into an
// animated picture.
//
// The folder is the recorder's alone: it is made when missing, and one that
// holds anything but frames (another file, a folder of any name) is refused
// before anything in it is touched, so nothing of the user's is lost. The
// frames of an earlier recording are removed first, so that none of them
// ends up in the new animation. A recording its run gives up (discard)
// takes away the frames it wrote and every folder it made.
#pragma once
#include <string>
#include <string_view>

#include "drawing/canvas.h"

// "frame-0001.png" for frame 1.
std::string recorded_frame_name(int number);
// Whether `name` is one that recorded_frame_name gives.
bool is_recorded_frame_name(std::string_view name);

class FrameRecorder {
 public:
  // Throws HostError, naming the folder, for a scale outside 1 to 16, a
  // folder that cannot be made or emptied of its frames, a path that is a
  // file, or a folder that holds anything but frames.
  FrameRecorder(std::string folder, int scale);

  // Writes the next frame; throws HostError when it cannot.
  void record(const Bitmap& frame);
  int frames() const { return frames_; }
  const std::string& folder() const { return folder_; }
  // Removes the frames written so far and the folders the recorder made;
  // a folder that stood before is left as it was found, empty of frames.
  // Says nothing when something cannot be removed: the run has failed
  // already, and says so.
  void discard();

 private:
  std::string folder_;
  std::string made_;  // the outermost folder the recorder made, or empty
  int scale_;
  int frames_ = 0;
};
