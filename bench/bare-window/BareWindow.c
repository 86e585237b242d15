/* The least that a program like the game does before its first frame is up: opens a 540 x 960 window with a GLES 3
 * context as the game's window does, draws one triangle, shows it, says so on standard error and quits.
 * scripts/measure-process sets the game's figures beside this one's. */

#include <GLES3/gl3.h>
#include <SDL.h>

#include <stdio.h>

static const char* const VertexShader = "#version 300 es\n"
                                        "in vec2 corner;\n"
                                        "void main() { gl_Position = vec4(corner, 0.0, 1.0); }\n";
static const char* const FragmentShader = "#version 300 es\n"
                                          "precision mediump float;\n"
                                          "out vec4 colour;\n"
                                          "void main() { colour = vec4(0.95, 0.6, 0.2, 1.0); }\n";

static GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, NULL);
    glCompileShader(shader);
    return shader;
}

static int Fail(const char* what) {
    fprintf(stderr, "error: %s: %s\n", what, SDL_GetError());
    SDL_Quit();
    return 1;
}

int main(int count, char** arguments) {
    (void)count;
    (void)arguments;
    /* The game's own hints that change how the window is made. */
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return Fail("cannot start the video system");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (!window)
        return Fail("cannot open a window");
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context)
        return Fail("cannot make a GLES 3 context");
    SDL_GL_SetSwapInterval(1);

    const GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, VertexShader));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, FragmentShader));
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        return Fail("cannot link the shaders");

    static const GLfloat Corners[] = {-0.6f, -0.4f, 0.6f, -0.4f, 0.0f, 0.5f};
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof Corners, Corners, GL_STATIC_DRAW);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, NULL);
    glEnableVertexAttribArray(0);

    SDL_PumpEvents();
    glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    SDL_GL_SwapWindow(window);
    fputs("ready: the first frame is drawn\n", stderr);

    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
