#pragma once
// Progress of a scene being built in the background (see Engine::LoadSceneAsync).
class AsyncOperation {
public:
    // 0 .. 0.9 while the scene is built, 0.9 once built and waiting to be activated, 1 when done.
    float progress() const { return progress_; }
    bool isDone() const { return isDone_; }

private:
    friend class SceneLoader;
    float progress_ = 0;
    bool isDone_ = false;
};
