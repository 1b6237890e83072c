/* Preloaded into the tool (LD_PRELOAD): writes one line for each fsync,
 * fdatasync, rename, renameat, renameat2, link and linkat call into the file
 * named by NUMORA_TRACE, with the path behind a synced descriptor and the
 * flags of renameat2, so that a test can see the order of the syncs and the
 * renames of a write. With NUMORA_TRACE_PLANT=NAME it also creates the file
 * (holding "planted\n") just before the first rename or link onto a path of
 * that last component: a file that appears after the tool's check that the
 * name is free. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

__attribute__((format(printf, 1, 2))) static void note(const char *fmt, ...) {
    const char *path = getenv("NUMORA_TRACE");
    if (path == NULL) return;
    const int saved = errno;
    FILE *f = fopen(path, "a");
    if (f != NULL) {
        va_list ap;
        va_start(ap, fmt);
        vfprintf(f, fmt, ap);
        va_end(ap);
        fputc('\n', f);
        fclose(f);
    }
    errno = saved;
}

static void plant(const char *target) {
    const char *want = getenv("NUMORA_TRACE_PLANT");
    const char *slash = strrchr(target, '/');
    if (want == NULL || strcmp(want, slash != NULL ? slash + 1 : target) != 0) return;
    const int saved = errno;
    int fd = open(target, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
        if (write(fd, "planted\n", 8) != 8) note("plant-failed %s", target);
        close(fd);
        note("planted %s", target);
    }
    errno = saved;
}

static const char *fd_path(int fd, char *buf, size_t size) {
    char link[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    ssize_t n = readlink(link, buf, size - 1);
    if (n < 0) n = 0;
    buf[n] = '\0';
    return buf;
}

#define NEXT(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

int fsync(int fd) {
    char buf[4096];
    note("fsync %s", fd_path(fd, buf, sizeof buf));
    return NEXT(fsync)(fd);
}

int fdatasync(int fd) {
    char buf[4096];
    note("fdatasync %s", fd_path(fd, buf, sizeof buf));
    return NEXT(fdatasync)(fd);
}

int rename(const char *from, const char *to) {
    plant(to);
    note("rename %s %s", from, to);
    return NEXT(rename)(from, to);
}

int renameat(int fromdir, const char *from, int todir, const char *to) {
    plant(to);
    note("renameat %s %s", from, to);
    return NEXT(renameat)(fromdir, from, todir, to);
}

int renameat2(int fromdir, const char *from, int todir, const char *to, unsigned int flags) {
    plant(to);
    note("renameat2 %s %s %u", from, to, flags);
    return NEXT(renameat2)(fromdir, from, todir, to, flags);
}

int link(const char *from, const char *to) {
    plant(to);
    note("link %s %s", from, to);
    return NEXT(link)(from, to);
}

int linkat(int fromdir, const char *from, int todir, const char *to, int flags) {
    plant(to);
    note("linkat %s %s", from, to);
    return NEXT(linkat)(fromdir, from, todir, to, flags);
}
